/*
 * Drives the side panel of the party, which has two pages: the party figures with the activity's
 * remaining time, and the quiz with either a start countdown or the factions' standing. The data
 * stays in CampQuestionManager and CampfireDanceManager; their events lead to handlers that redraw
 * the part concerned. mViewType holds the page in use, so a panel activated again returns to it.
 * Each countdown has its own timer id, and deactive stops both and gives the borrowed award cells
 * back.
 */
#include "game/campQuestion/view/CampPartySceneInfoView.h"

#include <algorithm>
#include <cstdio>

#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/view/CampSceneInfoSide.h"
#include "game/campHall/CampHallEvents.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/campQuestion/CampQuestionConst.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatConsts.h"
#include "game/common/HudEvents.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/tip/AwardCells.h"
#include "game/tip/PropsGrid.h"

namespace {
namespace C = CampQuestionConst;
using E = CampQuestionManager::LocalEvent;
using DanceEvent = CampfireDanceManager::LocalEvent;
CampfireDanceManager& dance() { return modules().get<CampfireDanceManager>(); }
int64_t now() { return AppContext::current().gameManager().getClientTime(); }
constexpr const char* kOwnColour = "#fff396";
constexpr const char* kOtherColour = "#c6c4bb";
constexpr const char* kNoFireColour = "#ff3636";
constexpr const char* kFireColour = "#74fd54";
constexpr const char* kFullColon = "：";
constexpr int64_t kCampIds[] = {CampConst::CAMP_1, CampConst::CAMP_2, CampConst::CAMP_3};

// A duration is formatted as a UTC time, so that no local offset is added: 125 seconds read 02:05.
std::string mmss(int64_t seconds) { return TimeUtil::timeConversion(seconds, "mm:ss", TimeUtil::Zone::Utc); }
// The start countdown writes its colon full-width.
std::string mmssWide(int64_t seconds) {
    // Negative time counts as zero, so an overdue start reads as zero too.
    std::string text = mmss(std::max<int64_t>(seconds, 0));
    const size_t at = text.find(':');
    if (at != std::string::npos) {
        text.replace(at, 1, kFullColon);
    }
    return text;
}
} // namespace

std::array<CampPartySceneInfoView::StandingRow, CampPartySceneInfoView::kRows>
CampPartySceneInfoView::standingRows(const std::vector<CampQuestionManager::RankEntry>& records, int64_t ownCamp,
                                     int state) {
    // Builds the rows in two steps: the records in their given order, then the factions that have
    // no record yet. Rows filled by neither step keep their defaults, without a number.
    std::array<StandingRow, kRows> rows{};
    const size_t listed = std::min(records.size(), kRows);
    for (size_t i = 0; i < listed; ++i) {
        const CampQuestionManager::RankEntry& r = records[i];
        StandingRow& row = rows[i];
        row.number = r.rank;
        row.campId = r.campId;
        row.correctNum = r.correctNum;
        // A time is shown only when it is final: the faction has answered every question or the
        // quiz is over. Until then the row carries a text instead.
        if (r.correctNum >= C::QUESTION_NUM || state == C::PartyState::Over) {
            row.totalTime = r.totalTime;
        } else {
            row.textId = kAnsweringText;
        }
        row.own = r.campId == ownCamp;
    }
    // Counting starts after all the records. With one record, for CAMP_2, next is 1, so CAMP_1
    // takes rows[1] with number 2 and CAMP_3 takes rows[2] with number 3, as far as kRows allows.
    size_t next = records.size();
    for (int64_t camp : kCampIds) {
        // Searches all records, not just the listed ones, so a faction cut off by kRows is not
        // taken for one without a record.
        const bool recorded = std::any_of(records.begin(), records.end(),
                                          [camp](const CampQuestionManager::RankEntry& r) { return r.campId == camp; });
        if (recorded) {
            continue;
        }
        if (next < kRows) {
            StandingRow& row = rows[next];
            row.number = int64_t(next + 1);
            row.campId = camp;
            row.own = camp == ownCamp;
        }
        ++next;
    }
    return rows;
}

void CampPartySceneInfoView::configUI() {
    TaskHudView::configUI();
    setAutoPanel(*getWidget("basePanel"));
    getWidget("wtAward")->setVisible(false);
    getWidget("wtClick")->setVisible(false);
    // An empty page marks the first activation, where active chooses one.
    mViewType.reset();
}

void CampPartySceneInfoView::active(const ViewArgs& args) {
    // The base's activation turns to the activity side; the side it had is decided on here.
    const TeamConsts::AutoState remembered = mAutoState;
    TaskHudView::active(args);
    setTaskBtnShow(true);
    getWidget("wtAward")->setVisible(false);
    getWidget("wtClick")->setVisible(false);

    showCampSceneInfoSide(*this, remembered, modules());

    // The first time, the party page is set up and the state handler may then turn to the quiz
    // page if the quiz has just gone live. Later activations refresh the page left open, which
    // also restarts its countdown after deactive stopped it.
    if (!mViewType) {
        onShowPartyViewHandler();
        onPartyStateChangeHandler();
    } else if (*mViewType == viewType::party) {
        onShowPartyViewHandler();
    } else {
        onPartyStateChangeHandler();
    }
    initDanceBtnState();
}

bool CampPartySceneInfoView::deactive() {
    AppContext& ctx = AppContext::current();
    ctx.globalEvents().dispatchEvent(Event::CAMP_FIRE_DANCE_CHANGE_CAMERA, -1);
    if (!ctx.gameManager().getServerEnterScene()) {
        showAutoView();
    }
    const bool done = TaskHudView::deactive();
    // Both timer callbacks use `this` and its widgets, so they must not run on after the panel
    // closes.
    stopLastTimeTimer();
    stopStartTimeTimer();
    releaseAwardCells();
    return done;
}

void CampPartySceneInfoView::bindAllEvents() {
    TaskHudView::bindAllEvents();
    namespace W = engine::WidgetEvents;
    bindEvent<&CampPartySceneInfoView::onClickDanceHandler>(getWidget("btnDrink"), W::Clicked);
    bindEvent<&CampPartySceneInfoView::onClickFireHandler>(getWidget("btnEat"), W::Clicked);
    bindEvent<&CampPartySceneInfoView::onShowPartyViewHandler>(getWidget("btnParty"), W::Clicked);
    bindEvent<&CampPartySceneInfoView::onClickRankHandler>(getWidget("btnRank"), W::Clicked);
    bindEvent<&CampPartySceneInfoView::onOpenQuestionHandler>(getWidget("btnReady"), W::Clicked);
    bindEvent<&CampPartySceneInfoView::onOpenAwardHandler>(getWidget("btnAward"), W::Clicked);
    bindEvent<&CampPartySceneInfoView::onHideAwardHandler>(getWidget("wtClick"), W::Clicked);
    // Ranks count from 1 as in the widget names. The handler is told only the item and its index
    // within a grid, so the rank is captured by value for each grid.
    for (int64_t rank = 1; rank <= int64_t(kRows); ++rank) {
        const auto grid = awardGrid(rank);
        bindEvent(grid, W::ItemEnter, [this, rank](const engine::WidgetEvent& e) { onGridItemEnterHandler(rank, e); });
        bindEvent(grid, W::ItemLeave, [this](const engine::WidgetEvent& e) { onGridItemLeaveHandler(e); });
    }
}

void CampPartySceneInfoView::unbindAllEvents() { TaskHudView::unbindAllEvents(); }

void CampPartySceneInfoView::addAllGlobalEventHandler() {
    TaskHudView::addAllGlobalEventHandler();
    addGlobalEventHandler<&CampPartySceneInfoView::onShowBossHandler>(Event::CAMP_TASK_TIP_SHOW);
    addGlobalEventHandler<&CampPartySceneInfoView::onShowTaskHandler>(Event::CAMP_TASK_TIP_HIDDEN);
    addGlobalEventHandler<&CampPartySceneInfoView::initDanceBtnState>(Event::RECONNECTED);
    CampQuestionManager& m = service<CampQuestionManager>();
    // These listeners sit on the managers themselves. Each one added here needs its counterpart in
    // removeAllGlobalEventHandler, with the same method and event, or the manager would go on
    // calling a closed panel.
    m.addEventListener<&CampPartySceneInfoView::onUpdatePartyViewHandler>(E::INFO_CHANGE, this);
    m.addEventListener<&CampPartySceneInfoView::onLivingUpdateInfoHandler>(E::CAMP_RANK_CHANGE, this);
    m.addEventListener<&CampPartySceneInfoView::onUpdateParty2ViewHandler>(E::CAMP_QUESTION_CHANGE, this);
    m.addEventListener<&CampPartySceneInfoView::onQuestionFinishHandler>(E::CAMP_FINISH, this);
    m.addEventListener<&CampPartySceneInfoView::onPartyStateChangeHandler>(E::CAMP_STATE_CHANGE, this);
    CampfireDanceManager& d = dance();
    d.addEventListener<&CampPartySceneInfoView::onEnterDanceHandler>(DanceEvent::ROLE_DANCE_WAIT, this);
    d.addEventListener<&CampPartySceneInfoView::onEnterDanceHandler>(DanceEvent::ROLE_DANCE_START, this);
    d.addEventListener<&CampPartySceneInfoView::onExitDanceHandler>(DanceEvent::ROLE_DANCE_EXIT, this);
}

void CampPartySceneInfoView::removeAllGlobalEventHandler() {
    TaskHudView::removeAllGlobalEventHandler();
    CampQuestionManager& m = service<CampQuestionManager>();
    m.removeEventListener<&CampPartySceneInfoView::onUpdatePartyViewHandler>(E::INFO_CHANGE, this);
    m.removeEventListener<&CampPartySceneInfoView::onLivingUpdateInfoHandler>(E::CAMP_RANK_CHANGE, this);
    m.removeEventListener<&CampPartySceneInfoView::onUpdateParty2ViewHandler>(E::CAMP_QUESTION_CHANGE, this);
    m.removeEventListener<&CampPartySceneInfoView::onQuestionFinishHandler>(E::CAMP_FINISH, this);
    m.removeEventListener<&CampPartySceneInfoView::onPartyStateChangeHandler>(E::CAMP_STATE_CHANGE, this);
    CampfireDanceManager& d = dance();
    d.removeEventListener<&CampPartySceneInfoView::onEnterDanceHandler>(DanceEvent::ROLE_DANCE_WAIT, this);
    d.removeEventListener<&CampPartySceneInfoView::onEnterDanceHandler>(DanceEvent::ROLE_DANCE_START, this);
    d.removeEventListener<&CampPartySceneInfoView::onExitDanceHandler>(DanceEvent::ROLE_DANCE_EXIT, this);
}

void CampPartySceneInfoView::onShowTaskHandler() { showTaskView(); }

void CampPartySceneInfoView::onShowBossHandler() { showAutoView(); }

void CampPartySceneInfoView::onShowPartyViewHandler() {
    getWidget("wtpart1")->setVisible(true);
    getWidget("wtpart2")->setVisible(false);
    mViewType = viewType::party;
    onUpdatePartyViewHandler();
}

void CampPartySceneInfoView::onUpdatePartyViewHandler() {
    const CampQuestionManager::PartyInfo info = service<CampQuestionManager>().getPartyInfo();
    char drink[96];
    // The cast drops the fraction: 12.5 shows as +12%. The fixed text is 33 characters and two
    // 64-bit numbers add at most 40, so 96 bytes hold the longest result.
    std::snprintf(drink, sizeof drink, "%lld(<font color='#fcd651'>+%lld%%</font>)",
                  static_cast<long long>(info.danceNum), static_cast<long long>(info.addRate));
    getWidget<engine::RichLabel>("labdrink")->setText(drink);

    auto eat = getWidget<engine::Label>("labEat");
    eat->setText(std::to_string(info.fireTime));
    Color::setLabelColor(*eat, info.fireTime <= 0 ? kNoFireColour : kFireColour);
    // Grey only: a tap still tells that none is left.
    getWidget<engine::Button>("btnEat")->setGrey(info.fireTime <= 0);

    getWidget<engine::Label>("labExp")->setText(ExtendString::convertNumberUnit(double(info.addExp), 0.1));

    const int64_t finish = modules().get<LimitActivityManager>().getActivityFinishTime(C::ACTIVITY_ID);
    // This runs on every change of the figures, so the old timer goes first; two timers would each
    // take a second off mLastTime and the countdown would run at double speed.
    stopLastTimeTimer();
    mLastTime = std::max<int64_t>(finish - now(), 0);
    showLastTime(mLastTime);
    if (mLastTime > 0) {
        mLastTimeTimerId = setTimer(1.0, [this] {
            // Counts in memory from the value taken above, without asking the clock again until
            // the next refresh. With 90 seconds left the label goes from 01:30 to 01:29.
            --mLastTime;
            showLastTime(mLastTime);
            if (mLastTime <= 0) {
                stopLastTimeTimer();
            }
        });
    }
}

void CampPartySceneInfoView::showLastTime(int64_t left) {
    getWidget<engine::Label>("labLastTime")->setText(left <= 0 ? std::string("00:00") : mmss(left));
}

void CampPartySceneInfoView::initDanceBtnState() {
    const CampfireDanceManager& d = dance();
    // Waiting for a dance counts as having joined, so the button already offers to leave.
    setDanceLook(d.getRoleIsDanceing() || d.getRoleIsWaitingDance());
}

void CampPartySceneInfoView::onEnterDanceHandler() { setDanceLook(true); }

void CampPartySceneInfoView::onExitDanceHandler() { setDanceLook(false); }

// `leave` means that the button now offers leaving. Texture, text, colour and text style belong
// together, so each call sets all four.
void CampPartySceneInfoView::setDanceLook(bool leave) {
    auto button = getWidget<engine::Button>("btnDrink");
    auto label = button->seek<engine::Label>("lab5");
    button->loadTextures(leave ? "component2.Btn_9.png" : "component2.Btn_22.png");
    label->setText(LanguageUtil::getLanguage(leave ? kLeaveDanceText : kJoinDanceText));
    Color::setLabelColor(*label, leave ? "#efd493" : "#412300");
    label->setParam("textStyle", std::string(leave ? "t3" : "t4"));
}

// Decided by the flags at the tap, not by the look.
void CampPartySceneInfoView::onClickDanceHandler() {
    const CampfireDanceManager& d = dance();
    GlobalEventSet& bus = AppContext::current().globalEvents();
    // A role that is still waiting sends the exit request too, so it can ask to withdraw before
    // the dance starts.
    if (!d.getRoleIsDanceing() && !d.getRoleIsWaitingDance()) {
        bus.dispatchEvent(Event::CAMP_FIRE_DANCE_REQUEST_JOIN);
    } else {
        bus.dispatchEvent(Event::CAMP_FIRE_DANCE_REQUEST_EXIT);
    }
}

void CampPartySceneInfoView::onClickFireHandler() {
    if (service<CampQuestionManager>().getPartyInfo().fireTime <= 0) {
        modules().get<Message>().show(LanguageUtil::getLanguage(kNoFireworksText));
        return;
    }
    // The count is not lowered here; the label changes once parsePartyInfoMsg stores new figures.
    service<CampQuestionManager>().dispatchEvent(E::CS_REQUEST_FIRE);
}

void CampPartySceneInfoView::onQuestionFinishHandler() { onUpdateParty2ViewHandler(); }

// Two live reports in a row switch once: the party page chosen since stays.
void CampPartySceneInfoView::onPartyStateChangeHandler() {
    const CampQuestionManager& m = service<CampQuestionManager>();
    // The manager saves the outgoing state before it sends the event, so both values are up to
    // date here. Ready to Living switches to the quiz page; Living to Living leaves mViewType
    // alone. An unset state does not equal Living and so does not switch.
    if (m.getCusQuestionStateInfo().state == C::PartyState::Living && m.getLastState() != C::PartyState::Living) {
        getWidget("wtpart1")->setVisible(false);
        getWidget("wtpart2")->setVisible(true);
        mViewType = viewType::question;
    }
    // Runs for every state, since a change may swap the countdown for the standing while the page
    // stays.
    onUpdateParty2ViewHandler();
}

void CampPartySceneInfoView::onClickRankHandler() {
    getWidget("wtpart2")->setVisible(true);
    getWidget("wtpart1")->setVisible(false);
    mViewType = viewType::question;
    onUpdateParty2ViewHandler();
}

void CampPartySceneInfoView::onUpdateParty2ViewHandler() {
    // Only Ready, or no state yet, shows the countdown; Over, for one, shows the standing.
    if (service<CampQuestionManager>().getCusQuestionStateInfo().state.value_or(C::PartyState::Ready) == C::PartyState::Ready) {
        onReadyViewShowHandler();
    } else {
        onLivingViewShowHandler();
    }
}

void CampPartySceneInfoView::onReadyViewShowHandler() {
    getWidget("wtReady")->setVisible(true);
    getWidget("wtLiving")->setVisible(false);
    onReadyUpdateInfoHandler();
}

void CampPartySceneInfoView::onReadyUpdateInfoHandler() {
    stopStartTimeTimer();
    // Without a next-state time this is 0 minus the clock, which is negative, so the label reads
    // zero and no timer starts.
    const int64_t start = service<CampQuestionManager>().getCusQuestionStateInfo().nextStateTime.value_or(0) - now();
    auto label = getWidget<engine::Label>("labStartTime");
    if (start <= 0) {
        label->setText(mmssWide(0));
        return;
    }
    label->setText(mmssWide(start));
    mStartTimeTimerId = setTimer(0.5, [this] { showStartTime(); });
}

// Read again from the server clock, so that late ticks catch up.
void CampPartySceneInfoView::showStartTime() {
    const int64_t left = service<CampQuestionManager>().getCusQuestionStateInfo().nextStateTime.value_or(0) - now();
    getWidget<engine::Label>("labStartTime")->setText(mmssWide(left));
    // The timer may go on behind the standing view; it ends here once the next-state time is
    // reached, unless a refresh of the countdown or deactive stops it earlier.
    if (left <= 0) {
        stopStartTimeTimer();
    }
}

void CampPartySceneInfoView::onLivingViewShowHandler() {
    getWidget("wtReady")->setVisible(false);
    getWidget("wtLiving")->setVisible(true);
    onLivingUpdateInfoHandler();
}

void CampPartySceneInfoView::onLivingUpdateInfoHandler() {
    const CampQuestionManager& m = service<CampQuestionManager>();
    const int64_t ownCamp = modules().get<RoleManager>().getRoleBaseVo().getCampId();
    const auto rows = standingRows(m.getQuestionCampList(), ownCamp,
                                   m.getCusQuestionStateInfo().state.value_or(C::PartyState::Ready));
    for (size_t i = 0; i < kRows; ++i) {
        const StandingRow& row = rows[i];
        auto widget = getWidget("wtCamp" + std::to_string(i + 1));
        widget->seek<engine::Label>("labprogress")->setText(std::to_string(row.correctNum) + "/" +
                                                            std::to_string(C::QUESTION_NUM));
        // Without a total time the row's text id is shown, such as the one standingRows sets for a
        // faction with questions left.
        widget->seek<engine::Label>("labTime")->setText(row.totalTime ? mmss(*row.totalTime)
                                                                      : LanguageUtil::getLanguage(row.textId));
        // A row that belongs to no faction still gets its progress and time, but keeps the name,
        // icon and colours it had.
        if (!row.number) {
            continue;
        }
        widget->seek<engine::Label>("labName")->setText(std::to_string(*row.number) + ":");
        widget->seek<engine::Picture>("imgCamp")->loadTexture(CampConst::CampIcon(row.campId));
        changeLabelColor(*widget, row.own);
    }
}

void CampPartySceneInfoView::changeLabelColor(engine::Widget& row, bool own) {
    // Set on each refresh for own and other factions alike, because a faction can move to another
    // row when the ranks change and the old highlight must go.
    const char* colour = own ? kOwnColour : kOtherColour;
    Color::setLabelColor(*row.seek<engine::Label>("labName"), colour);
    Color::setLabelColor(*row.seek<engine::Label>("labprogress"), colour);
}

void CampPartySceneInfoView::onOpenQuestionHandler() {
    OpenChatArgs args;
    args.channel = static_cast<int>(ChatConsts::Channels::Camp);
    AppContext::current().globalEvents().dispatchEvent(Event::OPEN_CHAT_VIEW, args);
}

void CampPartySceneInfoView::onOpenAwardHandler() {
    auto award = getWidget("wtAward");
    // The button toggles the list. wtClick is shown and hidden with it, and a tap there closes
    // both.
    const bool show = !award->isVisible();
    award->setVisible(show);
    getWidget("wtClick")->setVisible(show);
    for (int64_t rank = 1; rank <= int64_t(kRows); ++rank) {
        // Asked for at each tap, because the awards follow the role's level, which may have
        // changed since the last one.
        const std::vector<CampQuestionManager::Award>* list = service<CampQuestionManager>().getRankAwardCfgVo(rank);
        const auto grid = awardGrid(rank);
        // A rank without awards for this level gives null and an empty grid. The count is set
        // first, so that the reload works with the new size.
        grid->setItemCount(list ? list->size() : 0);
        grid->reloadData();
    }
}

void CampPartySceneInfoView::onHideAwardHandler() {
    getWidget("wtAward")->setVisible(false);
    getWidget("wtClick")->setVisible(false);
}

void CampPartySceneInfoView::onGridItemEnterHandler(int64_t rank, const engine::WidgetEvent& e) {
    const std::vector<CampQuestionManager::Award>* list = service<CampQuestionManager>().getRankAwardCfgVo(rank);
    // The list is looked up again, so the index is checked against its present size. The sign is
    // tested first, since a negative index cast to size_t would become huge.
    if (!e.item || e.index < 0 || !list || size_t(e.index) >= list->size()) {
        return;
    }
    const CampQuestionManager::Award& entry = (*list)[size_t(e.index)];
    e.item->setVisible(true);
    // The cell is borrowed from AwardCells and goes back in onGridItemLeaveHandler or
    // releaseAwardCells; a change to one of these has to keep the others in step.
    PropsGrid& cell = AwardCells::take(e.item, kAwardScale);
    auto item = std::make_shared<PropsVo>();
    // An item id without base data still gets a cell, with just its count set.
    if (const PropsBaseVo* base = modules().get<PropsManager>().getPropsBaseVoByTid(entry.itemId)) {
        item->setBaseData(*base);
    }
    item->setCount(entry.count);
    cell.setDataByPropsVo(std::move(item), std::nullopt);
}

void CampPartySceneInfoView::onGridItemLeaveHandler(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    AwardCells::release(e.item);
    // Removed along with the cell, so that the grid item does not keep a param for a cell already
    // given back.
    e.item->removeParam(PropsGrid::kCellParam);
}

// The cells in view give their item cells back as the panel closes; the next tap on the
// award button fills them again.
void CampPartySceneInfoView::releaseAwardCells() {
    for (int64_t rank = 1; rank <= int64_t(kRows); ++rank) {
        const auto grid = awardGrid(rank);
        // Covers the items still in view, rank by rank. getCell may give nothing for an index, so
        // the result is checked before the release.
        for (size_t index : grid->getVisibleIndices()) {
            if (const auto cell = grid->getCell(index)) {
                AwardCells::release(cell);
                cell->removeParam(PropsGrid::kCellParam);
            }
        }
    }
}

std::shared_ptr<engine::GridView> CampPartySceneInfoView::awardGrid(int64_t rank) const {
    // Rank 2 leads to the widget rank2. The search starts inside it, as the grid is called gvAward
    // under each rank.
    return getWidget("rank" + std::to_string(rank))->seek<engine::GridView>("gvAward");
}

void CampPartySceneInfoView::stopLastTimeTimer() {
    // The id is cleared with the kill, so a second stop does nothing and the method can be called
    // from the refresh, the timer's own callback and deactive alike.
    if (mLastTimeTimerId) {
        killTimer(*mLastTimeTimerId);
        mLastTimeTimerId.reset();
    }
}

void CampPartySceneInfoView::stopStartTimeTimer() {
    // Same rule as for the other timer: an empty id means that none is running.
    if (mStartTimeTimerId) {
        killTimer(*mStartTimeTimerId);
        mStartTimeTimerId.reset();
    }
}
