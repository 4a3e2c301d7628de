/*
 * Runs the activity icon at the HUD's top right and the list panel it opens. A refresh, caused by
 * a global event, a camp war state change or the end of the countdown, picks what the icon shows:
 * the running limited activity, else the one in preparation with a countdown, else an available
 * tavrin entry, else nothing. A click opens the panel when there are several entries and otherwise
 * goes straight to the activity. The panel's cells refer by index to mActivityList, a snapshot
 * taken on the click. configUI must run first, as the other methods use the widgets it finds.
 */
#include "game/mainui/view/sub/MainRightTopActivityEntry.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/framework/View.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/ActivityEvents.h"
#include "game/activity/LimitActivityController.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/DailyManager.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/activity/model/TavrinManager.h"
#include "game/activity/model/vo/MainUIActivityVo.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/common/model/MainUIManager.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/URLManager.h"
#include "game/task/model/TaskManager.h"

namespace {

namespace L = ActivityConst::LimitActivityId;
namespace Sub = ActivityConst::LimitSubState;
using Entry = MainRightTopActivityEntry;

std::string green(std::string_view s) { return HtmlUtil::color(s, Entry::kGreen); }
std::string grey(std::string_view s) { return HtmlUtil::color(s, Entry::kGrey); }
std::string red(std::string_view s) { return HtmlUtil::color(s, Entry::kRed); }
std::string gold(std::string_view s) { return HtmlUtil::color(s, Entry::kGold); }
std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

// Pads 7 to "07"; numbers of 100 and more keep all their digits. Meant for values that are not
// negative.
std::string twoDigits(int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

bool isContest(int64_t id) { return id == L::OneVsN || id == L::ThreeVsThree; }

void loadPicture(const engine::Widget::Ptr& w, const std::string& path) {
    // The cast gives null for an absent child or one that is no picture, and the load is then
    // skipped.
    if (auto picture = std::dynamic_pointer_cast<engine::Picture>(w)) {
        picture->loadTexture(path);
    }
}

// The icon and name pictures of an element: the limited-activity or the encounter images.
void setImages(const engine::Widget::Ptr& holder, bool tavrin, int64_t icon) {
    const std::string id = std::to_string(icon);
    loadPicture(holder->seekByName("imgIcon"),
                tavrin ? URLManager::getTavrinIconURLByID(id) : URLManager::getLimitActivityIconURLByID(id));
    loadPicture(holder->seekByName("imgName"),
                tavrin ? URLManager::getTavrinNameURLByID(id) : URLManager::getLimitActivityNameURLByID(id));
}

} // namespace

MainRightTopActivityEntry::MainRightTopActivityEntry(View& view) : mView(view) {}

MainRightTopActivityEntry::~MainRightTopActivityEntry() = default;

// Formats a remaining time as green markup: 125 seconds give "02:05" and 3725 give "01:02:05".
// Zero and negative values both read "00:00", so a late tick cannot show a negative time.
std::string MainRightTopActivityEntry::endTimeText(int64_t secondsLeft) {
    if (secondsLeft <= 0) {
        return green("00:00");
    }
    const int64_t h = secondsLeft / 3600;
    const int64_t m = secondsLeft / 60 % 60;
    const int64_t s = secondsLeft % 60;
    // Below an hour the hours field would always read 00.
    std::string text = twoDigits(m) + ":" + twoDigits(s);
    if (h > 0) {
        text = twoDigits(h) + ":" + text;
    }
    return green(text);
}

// The count turns from green to red once it reaches the maximum: 2 of 3 is green, 3 of 3 is red.
// The break puts the count on a second line, so the caller must give the label the two-line
// background. In the second camp war stage a fixed text replaces the count.
std::string MainRightTopActivityEntry::countLabel(int64_t cur, int64_t max, bool campWarSecondStage) {
    if (campWarSecondStage) {
        return lang(20091);
    }
    const std::string tail = grey("/" + std::to_string(max));
    if (max > cur) {
        return grey(lang(19111)) + "<br/>" + green(std::to_string(cur)) + tail;
    }
    return grey(lang(19112)) + "<br/>" + red(std::to_string(cur)) + tail;
}

void MainRightTopActivityEntry::configUI() {
    mConActivity = mView.getWidget("conActivity");
    mConActivityList = mView.getWidget("conActivityList");
    // The layout positions are kept because slideX works from them; measuring from the current
    // place would add the shift again with each slide.
    mActivityIconPosX = mConActivity->getPosition().x;
    mConActListPosX = mConActivityList->getPosition().x;
    auto grid = mConActivityList->seek<engine::GridView>("gv");
    // A clone of the laid-out item serves as the grid's template, made visible here so that the
    // rows built from it show.
    auto model = mConActivityList->seekByName("actItem")->clone();
    model->setVisible(true);
    grid->setItemModel(model);
    mConActivityList->setVisible(false);
}

// These handlers capture this, so the entry has to live as long as the view can still deliver the
// events.
void MainRightTopActivityEntry::bindAllEvents() {
    namespace WE = engine::WidgetEvents;
    mView.bindEvent(mConActivity->seekByName("imgIcon"), WE::Clicked,
                    [this](const engine::WidgetEvent&) { onImgIconClickHandler(); });
    mView.bindEvent(mConActivityList->seekByName("gv"), WE::ItemEnter,
                    [this](const engine::WidgetEvent& e) { onActGvItemEnterHandler(e.index, e.item); });
    mView.bindEvent(mConActivityList->seekByName("btnLook"), WE::Clicked,
                    [this](const engine::WidgetEvent&) { onBtnLookClickHandler(); });
}

void MainRightTopActivityEntry::addAllGlobalEventHandler() {
    mView.addGlobalEventHandler<&Entry::onUpdateActivityEnterIconHandler>(Event::UPDATE_ACTIVITY_ENTER_ICON, this);
    mView.addGlobalEventHandler<&Entry::onExitPositionChangeHandler>(Event::TEAM_PANEL_CHANGE, this);
}

void MainRightTopActivityEntry::onActive() {
    // The flag keeps a repeated activation from registering the camp war listener twice, which
    // would refresh the icon twice per change.
    if (!mListening) {
        mListening = true;
        app().modules().get<CampWarManager>().addEventListener<&Entry::onCampWarStateChange>(
            CampWarManager::LocalEvent::StateChange, this);
    }
    onExitPositionChangeHandler();
}

// Undoes what may still be running: the listener, the slide, the countdown timer and the panel
// with its mask. Each part copes with not having been started, so this can follow any state the
// entry was in.
void MainRightTopActivityEntry::onDeactive() {
    if (mListening) {
        mListening = false;
        app().modules().get<CampWarManager>().removeEventListener<&Entry::onCampWarStateChange>(
            CampWarManager::LocalEvent::StateChange, this);
    }
    TweenLite::killTweenOf(mConActivity);
    stopCountdown();
    hidePanel();
}

void MainRightTopActivityEntry::onCampWarStateChange() { onUpdateActivityEnterIconHandler(); }

bool MainRightTopActivityEntry::campWarSecondStage() const {
    return app().modules().get<CampWarManager>().getState() == CampWarConst::State::Step_2;
}

// Text and background height are set together, because the height has to fit the number of lines
// in the markup.
void MainRightTopActivityEntry::setLabel(const std::string& markup, double background) {
    mConActivity->seek<engine::RichLabel>("lblPerpare")->setText(markup);
    auto bg = mConActivity->seekByName("imgLblBg");
    bg->setSize({bg->getSize().width, background});
}

// Brings the icon, and the panel if it was filled before, up to date with the managers. The order
// of the branches is the priority: a running activity hides a preparing one, and tavrin entries
// count only when there is neither. The background goes back to one line first, as the previous
// content may have needed two.
void MainRightTopActivityEntry::onUpdateActivityEnterIconHandler() {
    auto& m = app().modules();
    auto& limits = m.get<LimitActivityManager>();
    auto bg = mConActivity->seekByName("imgLblBg");
    bg->setSize({bg->getSize().width, kOneLine});
    if (const int64_t cur = limits.getCurActivityId(); cur != 0) {
        showEnterIcon(cur);
    } else if (const int64_t prepare = limits.getPerpareId(); prepare != 0) {
        showPerpareIcon(prepare);
        updateItems();
    } else if (!m.get<TavrinManager>().getCanDoTavrniList().empty()) {
        showTavrniIcon();
    } else {
        setConActivityVisible(false);
    }
    List list = m.get<DailyManager>().getEnterIconList();
    // One entry needs no panel, since a click then links directly.
    if (list.size() <= 1) {
        hidePanel();
    } else if (mActivityList && mActivityList->size() != list.size()) {
        mActivityList = std::move(list);
        // The rows are rebuilt without showing the panel or moving it, so an open panel stays open
        // and a closed one stays closed. Before the first icon click there is no snapshot and
        // nothing to refill.
        fillPanel(false);
    }
}

// Keeps the task manager's NoticeActivity position in step with the icon: showing sets it, hiding
// deletes it. Change the icon's visibility through this method only, or the two drift apart.
void MainRightTopActivityEntry::setConActivityVisible(bool visible) {
    mConActivity->setVisible(visible);
    auto& tasks = app().modules().get<TaskManager>();
    if (!visible) {
        tasks.deleteExaNodePosition(TaskConst::NodeType::NoticeActivity);
        return;
    }
    const engine::Vector2 top = mConActivity->convertToScreen({0, 0});
    // The layout height times the screen scale, to match the screen coordinates of top: 80 at
    // scale 1.5 gives 120.
    const double height = mConActivity->getSize().height * mConActivity->getScreenScale().y;
    tasks.setExaNodePostion(TaskConst::NodeType::NoticeActivity, {height, top.y + height / 4});
}

void MainRightTopActivityEntry::setEnterIconInfo(int64_t id) {
    // An id without a base record leaves the pictures as they are.
    if (const LimitBaseVo* base = app().modules().get<LimitActivityManager>().getBaseVoById(id)) {
        setImages(mConActivity, false, base->getIcon());
    }
}

// Fills the icon for the running activity and hides it again if the controller declines. Contests
// must pass a second check and show their sub-state; the others show a count when they have a
// maximum above 0, and a fixed text when they have none.
void MainRightTopActivityEntry::showEnterIcon(int64_t id) {
    auto& m = app().modules();
    setEnterIconInfo(id);
    setConActivityVisible(true);
    auto& ctrl = m.get<LimitActivityController>();
    if (!ctrl.isShowEnterIcon(id)) {
        setConActivityVisible(false);
        return;
    }
    if (isContest(id)) {
        if (!ctrl.getIsSpeActivityShowIcon(id)) {
            setConActivityVisible(false);
            return;
        }
        const LimitVo& vo = *m.get<LimitActivityManager>().getVoById(id);
        setLabel(green(ActivityConst::getSubStateStr(vo.getSubState()).value_or("")), kOneLine);
        return;
    }
    const LimitVo& vo = *m.get<LimitActivityManager>().getVoById(id);
    if (vo.getMaxCount() > 0) {
        // The camp war stage matters for the camp war alone; other activities show their count
        // whatever that stage is.
        setLabel(countLabel(vo.getCurCount(), vo.getMaxCount(), id == L::CampWar && campWarSecondStage()), kTwoLines);
    } else {
        setLabel(green(lang(14033)), kOneLine);
    }
}

void MainRightTopActivityEntry::showPerpareIcon(int64_t id) {
    auto& m = app().modules();
    if (!m.get<LimitActivityController>().isShowPerpareIcon(id)) {
        setConActivityVisible(false);
        return;
    }
    setConActivityVisible(true);
    setEnterIconInfo(id);
    // Written at once, because the timer's first tick comes only after a full period.
    setLabel(endTimeText(m.get<LimitActivityManager>().getPrepareEndTime()) + lang(70258), kOneLine);
    // Each refresh passes here again; the old timer is stopped so that only one ever runs and
    // mEndTimeId still names it.
    stopCountdown();
    mEndTimeId = mView.setTimer(1, [this] { step(); });
}

// One tick of the countdown. At zero the timer is stopped before the refresh, because that refresh
// may start a countdown for the next activity, and stopping afterwards would kill the new timer.
void MainRightTopActivityEntry::step() {
    auto& limits = app().modules().get<LimitActivityManager>();
    const int64_t left = limits.getPrepareEndTime();
    if (left <= 0) {
        stopCountdown();
        setConActivityVisible(false);
        onUpdateActivityEnterIconHandler();
        return;
    }
    // Once an activity is running, the label belongs to showEnterIcon, and a countdown still
    // ticking must not overwrite it.
    if (limits.getCurActivityId() == 0) {
        setLabel(endTimeText(left) + lang(70258), kOneLine);
    }
}

// An id of 0 means no countdown, so this may be called at any time.
void MainRightTopActivityEntry::stopCountdown() {
    if (mEndTimeId != 0) {
        mView.killTimer(mEndTimeId);
        mEndTimeId = 0;
    }
}

// Renews the remaining time in the panel row of the preparing activity. That row is found by its
// "id" parameter, which onActGvItemEnterHandler gives only to the preparing entry; positions
// without a cell are passed over.
void MainRightTopActivityEntry::updateItems() {
    if (!mActivityList) {
        return;
    }
    auto& limits = app().modules().get<LimitActivityManager>();
    const int64_t prepare = limits.getPerpareId();
    auto grid = mConActivityList->seek<engine::GridView>("gv");
    for (size_t i = 0; i < mActivityList->size(); ++i) {
        auto cell = grid->getCell(i);
        if (cell && cell->hasParam("id") && cell->getParamInt("id") == prepare) {
            cell->seek<engine::RichLabel>("lblState")
                ->setText(green(endTimeText(limits.getPrepareEndTime()) + lang(50044)));
        }
    }
}

// Shows the first tavrin entry, and only in a normal scene. The list must not be empty, which the
// refresh checks before it calls this.
void MainRightTopActivityEntry::showTavrniIcon() {
    auto& m = app().modules();
    if (!m.get<SceneTypeManager>().isInNormalScene()) {
        setConActivityVisible(false);
        return;
    }
    setConActivityVisible(true);
    const auto& list = m.get<TavrinManager>().getCanDoTavrniList();
    setImages(mConActivity, true, list.front()->getId());
    setLabel(green(lang(14033)), kOneLine);
}

// Takes a new snapshot on each click, so the panel opens with current entries. With one entry or
// none it follows the same priority as the icon; the tavrin link is taken only when exactly one
// entry is available, since otherwise the choice would be unclear.
void MainRightTopActivityEntry::onImgIconClickHandler() {
    auto& m = app().modules();
    mActivityList = m.get<DailyManager>().getEnterIconList();
    if (mActivityList->size() > 1) {
        fillPanel(true);
        return;
    }
    auto& limits = m.get<LimitActivityManager>();
    auto& ctrl = m.get<LimitActivityController>();
    if (const int64_t cur = limits.getCurActivityId(); cur != 0) {
        ctrl.linkToActivity(cur, true);
    } else if (const int64_t prepare = limits.getPerpareId(); prepare != 0) {
        ctrl.linkToActivity(prepare, true);
    } else if (const auto& tavrin = m.get<TavrinManager>().getCanDoTavrniList(); tavrin.size() == 1) {
        m.get<TavrinManager>().linkToActivity(tavrin.front().get());
    }
}

// Sizes and reloads the panel from the snapshot; without a snapshot it has no rows. With show set,
// it also places the panel, raises the mask and scrolls to the top. A refresh passes false, so the
// reader's open panel is not repositioned or sent to the top by this method.
void MainRightTopActivityEntry::fillPanel(bool show) {
    const size_t n = mActivityList ? mActivityList->size() : 0;
    auto grid = mConActivityList->seek<engine::GridView>("gv");
    grid->setTouchEnabled(panelScrolls(n));
    mConActivityList->setSize({mConActivityList->getSize().width, panelHeight(n)});
    grid->setItemCount(n);
    grid->reloadData();
    if (!show) {
        return;
    }
    mConActivityList->setPosition(slideX(mConActListPosX), mConActivityList->getPosition().y);
    mConActivityList->setVisible(true);
    // A further click while the panel is up must not raise a second mask, as hidePanel takes down
    // just one.
    if (!mMaskUp) {
        mMaskUp = true;
        mView.showFullScreenMaskView(mConActivityList, nullptr, std::nullopt, true, true, [this] { hidePanel(); });
    }
    grid->jumpToTop();
}

void MainRightTopActivityEntry::hidePanel() {
    if (mMaskUp) {
        // hidePanel is also the mask's callback. With the flag cleared first, a nested call from
        // hiding the mask would find nothing left to take down.
        mMaskUp = false;
        mView.hideFullScreenMaskView(mConActivityList);
    }
    mConActivityList->setVisible(false);
}

// Fills one cell when the grid brings it in. A cell may have served another row before, so
// everything a former row could have left behind is reset: parameters, count visibility and click
// binding. An index outside the snapshot is ignored.
void MainRightTopActivityEntry::onActGvItemEnterHandler(int index, const engine::Widget::Ptr& cell) {
    if (!mActivityList || !cell || index < 0 || size_t(index) >= mActivityList->size()) {
        return;
    }
    const MainUIActivityVo& vo = *(*mActivityList)[size_t(index)];
    auto& limits = app().modules().get<LimitActivityManager>();
    // Tavrin entries are kept out of the id comparisons below, since their ids need not be
    // distinct from those of limited activities.
    const bool tavrin = vo.getType() == ActivityConst::TabType::TavrinTab.type;
    setImages(cell, tavrin, vo.getIcon());
    // A leftover "id" would make updateItems write the countdown into a row that now shows
    // something else.
    cell->removeParam("id");
    cell->setParam("index", int64_t(index));
    auto count = cell->seek<engine::RichLabel>("lblCount");
    auto state = cell->seek<engine::RichLabel>("lblState");
    count->setVisible(false);
    if (!tavrin && vo.getId() == limits.getPerpareId()) {
        state->setText(green(endTimeText(limits.getPrepareEndTime()) + lang(50044)));
        cell->setParam("id", vo.getId());
    } else if (!tavrin && isContest(vo.getId())) {
        const std::string text = ActivityConst::getSubStateStr(vo.getSubState()).value_or("");
        state->setText(vo.getSubState() == Sub::SignUp ? gold(text) : green(text));
    } else {
        if (vo.getMaxCount() > 0) {
            count->setVisible(true);
            // The text depends on whether tries remain: 1 of 3 uses 20055, 3 of 3 uses 20056.
            count->setText(vo.getId() == L::CampWar && campWarSecondStage()
                               ? lang(20091)
                               : LanguageUtil::getLanguage(vo.getMaxCount() > vo.getCurCount() ? 20055 : 20056,
                                                           std::to_string(vo.getCurCount()),
                                                           std::to_string(vo.getMaxCount())));
        }
        state->setText(green(lang(14033)));
    }
    // Without this, a refilled cell would gather handlers and one click would open the activity
    // several times.
    mView.unbindEvent(cell, engine::WidgetEvents::Clicked);
    // The handler holds the cell weakly, so the binding does not keep its own cell alive.
    std::weak_ptr<engine::Widget> weak = cell;
    mView.bindEvent(cell, engine::WidgetEvents::Clicked, [this, weak](const engine::WidgetEvent&) {
        if (auto c = weak.lock()) {
            onRowClick(c);
        }
    });
}

// Reads the row's index at the time of the click and checks it again, because the snapshot may
// have become shorter since the cell was filled.
void MainRightTopActivityEntry::onRowClick(const engine::Widget::Ptr& cell) {
    if (!mActivityList || !cell->hasParam("index")) {
        return;
    }
    const auto index = size_t(cell->getParamInt("index"));
    if (index >= mActivityList->size()) {
        return;
    }
    // A copy of the pointer, not a reference into the list: linking may lead to a refresh that
    // replaces mActivityList, and the entry must survive until the call returns.
    const auto vo = (*mActivityList)[index];
    auto& m = app().modules();
    if (vo->getType() == ActivityConst::TabType::LimitActivityTab.type) {
        m.get<LimitActivityController>().linkToActivity(vo->getId(), true);
    } else {
        m.get<TavrinManager>().linkToActivity(vo.get());
    }
    hidePanel();
}

void MainRightTopActivityEntry::onBtnLookClickHandler() {
    hidePanel();
    app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Limit);
}

// Gives the x for the icon or the panel: the layout position while the trace is extended,
// otherwise shifted right by the width from DupMainManager, so 900 with a width of 250 becomes
// 1150.
double MainRightTopActivityEntry::slideX(double layoutX) const {
    auto& m = app().modules();
    return m.get<MainUIManager>().getRightTraceIsExtend() ? layoutX
                                                          : layoutX + m.get<DupMainManager>().getSceneWtWidth();
}

// Slides the icon to its place for the current trace state. The running tween is killed first, or
// two would pull x to different targets. The panel is not moved here; it gets its position when
// fillPanel shows it.
void MainRightTopActivityEntry::onExitPositionChangeHandler() {
    TweenLite::killTweenOf(mConActivity);
    TweenOptions to;
    to.x = slideX(mActivityIconPosX);
    TweenLite::to(mConActivity, kSlideTime, std::move(to));
}
