/*
 * Runs the in-scene world boss panel, which switches between the selected floor's boss list and
 * the damage list of the boss whose trigger the player is in. The managers hold the data; their
 * events lead to handlers that read it again and redraw, and areaBoss is asked afresh each time to
 * decide what the damage side shows. Boss rows carry their boss in a bossTid param, which clicks,
 * countdowns and the selection image read back. Three timers serve the revive countdown, the
 * delayed scroll and the assist cooldown, and deactive stops them.
 */
#include "game/boss/worldBoss/view/WorldBossSceneInfo.h"

#include <algorithm>
#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/audio/AudioConst.h"
#include "game/boss/BossEvents.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/worldBoss/WorldBossEvents.h"
#include "game/boss/worldBoss/model/WorldBossManager.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/model/CampConst.h"
#include "game/message/Message.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/team/model/TeamManager.h"

namespace {

constexpr int64_t kLevelText = 2031;
constexpr int64_t kAskHelpText = 10917;
constexpr int64_t kWorldBossSceneInfoNoTriesText = 10918;
constexpr int64_t kNotRevivedText = 10919;
constexpr int64_t kLimitLvText = 10920;
constexpr int64_t kRevivedText = 10921;
constexpr int64_t kAssistingText = 10923;
constexpr int64_t kTeamText = 70167;
constexpr size_t kNameChars = 4;
constexpr int64_t kWholeUnitsAbove = 10000000;
constexpr const char* kOwnColour = "#ff9b2f";
constexpr const char* kOtherColour = "#c6c4bb";
constexpr double kShowDelay = 0.2;

CampAssistManager& assist() { return app().modules().get<CampAssistManager>(); }
RoleManager& role() { return app().modules().get<RoleManager>(); }
int64_t now() { return app().gameManager().getClientTime(); }

const MonsterBaseVo* monsterOf(int64_t tid) { return app().modules().get<SceneManager>().getMonsterBaseDataByTid(tid); }
std::string lvText(const MonsterBaseVo* monster) {
    return monster ? std::to_string(monster->getLevel()) + LanguageUtil::getLanguage(kLevelText) : std::string();
}
std::string shortName(std::string_view name) { return ExtendString::GetMaxLenStrWithDot(name, kNameChars); }

// A missing parent or part yields null, and the set helpers below ignore null, so a layout that
// lacks one of these widgets just leaves that piece out.
template <class T = engine::Widget>
std::shared_ptr<T> worldBossSceneInfoPart(const std::shared_ptr<engine::Widget>& in, std::string_view name) {
    return in ? in->seek<T>(name) : nullptr;
}
void setText(const std::shared_ptr<engine::Label>& label, const std::string& text) {
    if (label) {
        label->setText(text);
    }
}
void setColour(const std::shared_ptr<engine::Label>& label, std::string_view colour) {
    if (label) {
        Color::setLabelColor(*label, colour);
    }
}
void setIcon(const std::shared_ptr<engine::Picture>& icon, std::optional<int64_t> camp) {
    if (icon) {
        icon->loadTexture(camp ? std::string(CampConst::CampIcon(*camp)) : std::string());
    }
}

} // namespace

// Damage above 10,000,000 is converted without the 0.1 argument, the rest with it: 10,000,000
// itself still takes the second branch, 10,000,001 the first.
std::string WorldBossSceneInfo::hurtText(int64_t hurt) {
    return hurt > kWholeUnitsAbove ? ExtendString::convertNumberUnit(double(hurt))
                                   : ExtendString::convertNumberUnit(double(hurt), 0.1);
}

// Ranks past 5 share one text: 5 gives "5.", while 6 and 40 both give ">5.".
std::string WorldBossSceneInfo::myRankText(int64_t rank) { return (rank > 5 ? ">5" : std::to_string(rank)) + "."; }

// Here n counts from 1. The first four rows keep the list at its top, rows from count - 4 on send
// it to the bottom, and the others scroll past the n - 1 rows before them. With 12 rows and a step
// of 50, row 6 gives (6 - 1) * 50 = 250 and row 8 gives the bottom. The top test comes first, so
// in a list of 5 row 4 stays at the top although it also meets the second test.
WorldBossSceneInfo::ListScroll WorldBossSceneInfo::listScrollFor(int n, int count, double step) {
    if (n <= 4) {
        return {ListScroll::Kind::Top, 0};
    }
    if (n >= count - 4) {
        return {ListScroll::Kind::Bottom, 0};
    }
    return {ListScroll::Kind::At, (n - 1) * step};
}

void WorldBossSceneInfo::configUI() {
    TeamAndAutoView::configUI();
    setAutoPanel(*getWidget("basePanel"));
    mGridState = getWidget<engine::GridView>("gridState");
    mGridHurt = getWidget<engine::GridView>("gridHurt");
    mImagBossSelect = getWidget("imgBossSelect");
    // The selection image is taken out of the layout and held by the member, so that it can be
    // added to whichever row shows the target boss.
    mImagBossSelect->removeFromParent();
    auto rowTemplate = getWidget("bossStateTemplate");
    rowTemplate->setVisible(true);
    mGridState->setItemModel(rowTemplate);
    rowTemplate->setVisible(false);
    auto hurtTemplate = getWidget("templateHurtItem");
    hurtTemplate->setVisible(true);
    mGridHurt->setItemModel(hurtTemplate);
    hurtTemplate->setVisible(false);
    // The button and the help background stay hidden until socialBtnShowState and
    // updateHurtListHeight find that they apply.
    getWidget("btnSocial")->setVisible(false);
    getWidget("imgHelpBg")->setVisible(false);
    mGridState->setVisible(true);
    getWidget("btnChangeHurt")->setParam("audio_name", std::string(AudioConst::UIAudioConst::Normal_QieHuan));
    getWidget("btnChangeBoss")->setParam("audio_name", std::string(AudioConst::UIAudioConst::Normal_QieHuan));
    // Starts from the roomy layout, the same two values updateHurtListHeight sets when it is not
    // compact.
    auto myArea = getWidget("myHurtArea");
    myArea->setPosition(myArea->getPosition().x, My_Hurt_MaxY);
    mGridHurt->setSize({mGridHurt->getSize().width, Hurt_MAX_Height});
}

void WorldBossSceneInfo::active(const ViewArgs& args) {
    TeamAndAutoView::active(args);
    initData();
}

bool WorldBossSceneInfo::deactive() {
    const bool done = TeamAndAutoView::deactive();
    // The timer callbacks use this view, so none may run on after it closes. The waiting list goes
    // too, as its shared pointers would keep grid rows alive.
    stopTimer(mCdTimerId);
    stopTimer(mSocialTimer);
    stopTimer(mShowTimer);
    mWaitCdItemList.clear();
    mBossTid.reset();
    return done;
}

void WorldBossSceneInfo::clearCache() {
    TeamAndAutoView::clearCache();
    // The image may be hanging on a grid row at this point, so it is detached before the reference
    // is given up; configUI fetches it again.
    if (mImagBossSelect) {
        mImagBossSelect->removeFromParent();
    }
    mImagBossSelect.reset();
}

void WorldBossSceneInfo::bindAllEvents() {
    TeamAndAutoView::bindAllEvents();
    // Rows get their content only in the ItemEnter handlers, so a reload while these are unbound
    // would leave new rows unfilled.
    bindEvent<&WorldBossSceneInfo::onGridStateItemEnterHandler>(mGridState, engine::WidgetEvents::ItemEnter);
    bindEvent<&WorldBossSceneInfo::onGridStateItemLeaveHandler>(mGridState, engine::WidgetEvents::ItemLeave);
    bindEvent<&WorldBossSceneInfo::onDetailHurtItemEnterHandler>(mGridHurt, engine::WidgetEvents::ItemEnter);
    bindEvent<&WorldBossSceneInfo::onShowHurtListHandler>(getWidget("btnChangeHurt"), engine::WidgetEvents::Clicked);
    bindEvent<&WorldBossSceneInfo::onShowBossListHandler>(getWidget("btnChangeBoss"), engine::WidgetEvents::Clicked);
    bindEvent<&WorldBossSceneInfo::onClickSocialHandler>(getWidget("btnSocial"), engine::WidgetEvents::Clicked);
}

void WorldBossSceneInfo::unbindAllEvents() { TeamAndAutoView::unbindAllEvents(); }

void WorldBossSceneInfo::addAllGlobalEventHandler() {
    TeamAndAutoView::addAllGlobalEventHandler();
    addGlobalEventHandler<&WorldBossSceneInfo::onChangeSceneHandler>(Event::ENTER_SCENE_SUCCESS);
    using LE = WorldBossManager::LocalEvent;
    // Each listener put on a manager here has its counterpart in removeAllGlobalEventHandler. A
    // new one needs both, since a listener left behind would still point at this view. List and
    // floor changes share one handler, as either one changes which rows the grid has to show.
    service<WorldBossManager>().addEventListener<&WorldBossSceneInfo::onBossStateListChangeHandler>(LE::BOSS_STATE_LIST_CHANGE, this);
    service<WorldBossManager>().addEventListener<&WorldBossSceneInfo::onBossStateListChangeHandler>(LE::SELECT_FLOOR_CHANGE, this);
    service<WorldBossManager>().addEventListener<&WorldBossSceneInfo::onBossStateChangeHandler>(LE::BOSS_STATE_CHANGE, this);
    service<WorldBossManager>().addEventListener<&WorldBossSceneInfo::onBossHurtChangeHandler>(LE::BOSS_HURT_CHANGE, this);
    service<WorldBossManager>().addEventListener<&WorldBossSceneInfo::onMyHurtChangeHandler>(LE::MY_HURT_CHANGE, this);
    service<WorldBossManager>().addEventListener<&WorldBossSceneInfo::onUpdateAssitListHandler>(LE::ASSIT_HURT_CHANGE, this);
    service<BossManager>().addEventListener<&WorldBossSceneInfo::onBossTriggerChangerHandler>(
        BossManager::LocalEvent::BOSS_TRIGGER_CHANGE, this);
    assist().addEventListener<&WorldBossSceneInfo::onChangeAssistTargetHandler>(
        CampAssistManager::LocalEvent::ASSIST_TARGET_CHANGE, this);
    app().globalEvents().addEventListener<&WorldBossSceneInfo::onSelectBossChangeHandler>(
        Event::SELECT_TARGET_BOSS_CHANGE, this);
}

void WorldBossSceneInfo::removeAllGlobalEventHandler() {
    TeamAndAutoView::removeAllGlobalEventHandler();
    using LE = WorldBossManager::LocalEvent;
    // Looked up with find and tested, so that taking listeners off copes with a manager that is
    // not there.
    if (auto* w = app().modules().find<WorldBossManager>()) {
        w->removeEventListener<&WorldBossSceneInfo::onBossStateListChangeHandler>(LE::BOSS_STATE_LIST_CHANGE, this);
        w->removeEventListener<&WorldBossSceneInfo::onBossStateListChangeHandler>(LE::SELECT_FLOOR_CHANGE, this);
        w->removeEventListener<&WorldBossSceneInfo::onBossStateChangeHandler>(LE::BOSS_STATE_CHANGE, this);
        w->removeEventListener<&WorldBossSceneInfo::onBossHurtChangeHandler>(LE::BOSS_HURT_CHANGE, this);
        w->removeEventListener<&WorldBossSceneInfo::onMyHurtChangeHandler>(LE::MY_HURT_CHANGE, this);
        w->removeEventListener<&WorldBossSceneInfo::onUpdateAssitListHandler>(LE::ASSIT_HURT_CHANGE, this);
    }
    if (auto* b = app().modules().find<BossManager>()) {
        b->removeEventListener<&WorldBossSceneInfo::onBossTriggerChangerHandler>(
            BossManager::LocalEvent::BOSS_TRIGGER_CHANGE, this);
    }
    if (auto* a = app().modules().find<CampAssistManager>()) {
        a->removeEventListener<&WorldBossSceneInfo::onChangeAssistTargetHandler>(
            CampAssistManager::LocalEvent::ASSIST_TARGET_CHANGE, this);
    }
    app().globalEvents().removeEventListener<&WorldBossSceneInfo::onSelectBossChangeHandler>(
        Event::SELECT_TARGET_BOSS_CHANGE, this);
}

void WorldBossSceneInfo::setIsExtend(bool isExtend) {
    TeamAndAutoView::setIsExtend(isExtend);
    // The button's visibility depends on mIsExtend, so it is worked out again after the base has
    // handled the change.
    socialBtnShowState();
}

// Does nothing for an empty handle and empties it after the kill. Callers can thus stop a timer
// without asking whether it runs, and addBossCd can take an empty handle to mean that none does.
void WorldBossSceneInfo::stopTimer(std::optional<int64_t>& timer) {
    if (timer) {
        killTimer(*timer);
        timer.reset();
    }
}

// No trigger and a tid of 0 or less both count as no boss, so callers need to test only the
// optional and never get a tid below 1.
std::optional<int64_t> WorldBossSceneInfo::areaBoss() const {
    const auto tid = service<BossManager>().getBossTidForTrigger();
    return tid && *tid > 0 ? tid : std::nullopt;
}

void WorldBossSceneInfo::initData() {
    service<WorldBossManager>().checkFloor();
    // The order decides what the panel opens on: the trigger handler may switch to the damage side
    // and fill it, but the call after it brings the boss list back to the front. Without an area
    // boss the list is simply built twice, and the second call replaces the first one's delayed
    // scroll.
    onBossTriggerChangerHandler();
    onShowBossListHandler();
    updateHurtListHeight();
    setText(getWidget<engine::Label>("labSocial"), LanguageUtil::getLanguage(kAskHelpText));
    checkShowAssistTimer();
}

// ---- boss list ----

void WorldBossSceneInfo::onShowBossListHandler() {
    getWidget("listArea")->setVisible(true);
    getWidget("hurtArea")->setVisible(false);
    updateBossList();
    // Scrolling and marking wait for kShowDelay after the reload. A repeated call drops the
    // pending wait, so they happen once, for the latest list. The timer would go on firing, so the
    // callback stops it first and acts as a one-shot.
    stopTimer(mShowTimer);
    mShowTimer = setTimer(kShowDelay, [this] {
        stopTimer(mShowTimer);
        updateItemPosByBossTid(service<WorldBossManager>().getTargetBossTid());
        updateSelectBossImage();
    });
}

void WorldBossSceneInfo::updateBossList() {
    // Cleared before the reload, because entering rows put themselves back on the waiting list
    // through bossListItemStateShow and start the countdown timer again if needed.
    mWaitCdItemList.clear();
    stopTimer(mCdTimerId);
    const auto& list = service<WorldBossManager>().getBossListByFloor(service<WorldBossManager>().getSelectFloor());
    mGridState->setItemCount(list.size());
    mGridState->reloadData();
}

void WorldBossSceneInfo::onGridStateItemEnterHandler(const engine::WidgetEvent& e) {
    const auto& list = service<WorldBossManager>().getBossListByFloor(service<WorldBossManager>().getSelectFloor());
    if (!e.item || e.index < 0 || size_t(e.index) >= list.size()) {
        return;
    }
    const std::shared_ptr<engine::Widget>& row = e.item;
    // Counted from 1, so the background shows on the second, fourth and later even rows, which are
    // indices 1, 3 and so on.
    const int n = e.index + 1;
    const int64_t tid = list[size_t(e.index)]->getBossTid();
    if (auto bg = worldBossSceneInfoPart(row, "imgBg")) {
        bg->setVisible(n % 2 == 0);
    }
    // Tells the click, leave, countdown and state code which boss the row shows now. A row reused
    // for another boss only needs this value replaced.
    row->setParam("bossTid", tid);
    row->setParam("scale_disabled", int64_t(1));
    row->setParam("audio_name", std::string(AudioConst::UIAudioConst::Normal_XuanZhong));
    // The same row can enter many times and each entry binds a handler, so the former one is taken
    // off first to keep one click from acting twice.
    unbindEvent(row, engine::WidgetEvents::Clicked);
    // The handler is tied to the row itself; a shared pointer in it would let the row keep itself
    // alive.
    std::weak_ptr<engine::Widget> weak = row;
    bindEvent(row, engine::WidgetEvents::Clicked, [this, weak](const engine::WidgetEvent&) {
        if (auto r = weak.lock()) {
            onClickBossStateHandler(r->getParamInt("bossTid"));
        }
    });
    // A boss without a monster record shows no name and no level.
    const MonsterBaseVo* monster = monsterOf(tid);
    setText(worldBossSceneInfoPart<engine::Label>(row, "txtName"), monster ? monster->getName() : std::string());
    setText(worldBossSceneInfoPart<engine::Label>(row, "txtLvl"), lvText(monster));
    bossListItemStateShow(row);
    // One image serves the whole grid, so it leaves its former row before joining this one. This
    // also covers a target row that scrolls into view after updateSelectBossImage has run.
    if (service<WorldBossManager>().getTargetBossTid() == tid && mImagBossSelect) {
        mImagBossSelect->removeFromParent();
        row->addChild(mImagBossSelect);
    }
}

void WorldBossSceneInfo::onGridStateItemLeaveHandler(const engine::WidgetEvent& e) {
    // The parent is compared too, since the image may have moved to another row by now. Left on
    // this row, it would reappear with the next boss the row is used for.
    if (e.item && mImagBossSelect && service<WorldBossManager>().getTargetBossTid() == e.item->getParamInt("bossTid") &&
        mImagBossSelect->getParent() == e.item.get()) {
        mImagBossSelect->removeFromParent();
    }
}

// Picks one of three states: a countdown, the level limit note or the revived text. Both labels
// are hidden first, because a reused row still shows the state of its former boss.
void WorldBossSceneInfo::bossListItemStateShow(const std::shared_ptr<engine::Widget>& row) {
    auto labState = worldBossSceneInfoPart<engine::Label>(row, "labState");
    auto txtState = worldBossSceneInfoPart<engine::Label>(row, "txtState");
    if (labState) {
        labState->setVisible(false);
    }
    if (txtState) {
        txtState->setVisible(false);
    }
    const int64_t tid = row->getParamInt("bossTid");
    // The held value is a point in time, not a duration. A revive time of 5000 against a clock of
    // 4940 leaves 60 to count down; at 5000 the rest is 0 and the boss counts as revived.
    const int64_t remaining = service<WorldBossManager>().getBossStateCd(tid) - now();
    if (remaining > 0) {
        if (txtState) {
            txtState->setVisible(true);
            txtState->setText(TimeUtil::secondNormalTime(remaining));
        }
        addBossCd(row);
        return;
    }
    removeBossCd();
    // Set for a level-limited boss as well, but there txtState stays hidden and only labState
    // shows.
    setText(txtState, LanguageUtil::getLanguage(kRevivedText));
    if (service<WorldBossManager>().isLimitLv(tid)) {
        if (labState) {
            labState->setVisible(true);
            labState->setText(LanguageUtil::getLanguage(kLimitLvText));
        }
    } else if (txtState) {
        txtState->setVisible(true);
    }
}

// Lists a row at most once, however often its state is redrawn. One timer serves all waiting rows
// and is started only when none is held.
void WorldBossSceneInfo::addBossCd(const std::shared_ptr<engine::Widget>& row) {
    const bool listed = std::find(mWaitCdItemList.begin(), mWaitCdItemList.end(), row) != mWaitCdItemList.end();
    if (!listed && service<WorldBossManager>().getBossStateCd(row->getParamInt("bossTid")) > 0) {
        mWaitCdItemList.push_back(row);
    }
    if (!mCdTimerId) {
        mCdTimerId = setTimer(1, [this] { bossCdTimerCallBack(); });
    }
}

// Rebuilds the whole waiting list from the cells the grid has now rather than taking a single row
// out. The timer is left alone: if the list ends up empty, the next bossCdTimerCallBack stops it.
void WorldBossSceneInfo::removeBossCd() {
    // The revive times are compared as held, not with the clock.
    mWaitCdItemList.clear();
    for (size_t i = 0; i < mGridState->getItemCount(); ++i) {
        auto row = mGridState->getCell(i);
        if (row && service<WorldBossManager>().getBossStateCd(row->getParamInt("bossTid")) > 0) {
            mWaitCdItemList.push_back(row);
        }
    }
}

// Reads each row's bossTid at every tick, so a row that has come to show another boss counts down
// that boss's time. The rest is held at 0 or above: with a revive time of 5000, a clock of 4990
// shows the text for 10, and a clock of 5003 shows the revived text instead of -3.
void WorldBossSceneInfo::bossCdTimerCallBack() {
    if (mWaitCdItemList.empty()) {
        stopTimer(mCdTimerId);
        return;
    }
    const int64_t t = now();
    for (const auto& row : mWaitCdItemList) {
        const int64_t left = std::max<int64_t>(service<WorldBossManager>().getBossStateCd(row->getParamInt("bossTid")) - t, 0);
        setText(worldBossSceneInfoPart<engine::Label>(row, "txtState"),
                left == 0 ? LanguageUtil::getLanguage(kRevivedText) : TimeUtil::secondNormalTime(left));
    }
}

void WorldBossSceneInfo::updateSelectBossImage() {
    if (!mImagBossSelect) {
        return;
    }
    mImagBossSelect->removeFromParent();
    const auto target = service<WorldBossManager>().getTargetBossTid();
    if (!target) {
        return;
    }
    // Only a row the grid has a cell for can take the image. If the target has none, the image
    // stays detached until onGridStateItemEnterHandler meets that row.
    for (size_t i = 0; i < mGridState->getItemCount(); ++i) {
        auto row = mGridState->getCell(i);
        if (row && row->getParamInt("bossTid") == *target) {
            row->addChild(mImagBossSelect);
            return;
        }
    }
}

// With no target, or one that is not on the selected floor, the list stays where it is scrolled.
void WorldBossSceneInfo::updateItemPosByBossTid(std::optional<int64_t> tid) {
    if (!tid) {
        return;
    }
    const auto& list = service<WorldBossManager>().getBossListByFloor(service<WorldBossManager>().getSelectFloor());
    const auto it = std::find_if(list.begin(), list.end(), [&](const BossBaseVo* vo) { return vo->getBossTid() == *tid; });
    if (it == list.end()) {
        return;
    }
    // The distance counts from 0 while listScrollFor counts from 1, hence the + 1. The template's
    // height serves as the step from row to row.
    const ListScroll to = listScrollFor(int(it - list.begin()) + 1, int(list.size()),
                                        getWidget("bossStateTemplate")->getSize().height);
    if (to.kind == ListScroll::Kind::Bottom) {
        mGridState->jumpToBottom();
    } else {
        // Top and At share this branch, as Top carries an offset of 0.
        mGridState->setScrollOffset({0, to.y});
    }
}

// While the role assists, only the assisted boss can be chosen. Another row, or absent state info,
// brings up a message and leaves the target as it was.
void WorldBossSceneInfo::onClickBossStateHandler(int64_t bossTid) {
    if (assist().isAssistState()) {
        const auto info = assist().getStateInfo();
        if (!info || info->targetTid != bossTid) {
            app().modules().get<Message>().show(LanguageUtil::getLanguage(kAssistingText));
            return;
        }
    }
    // The target is stored before the event is raised, because the event carries an empty tid and
    // a listener has to read the target from the manager.
    service<WorldBossManager>().setTargetBossTid(bossTid);
    app().globalEvents().dispatchEvent(Event::REQUEST_BOSS_AUTO_FIGHT, std::optional<int64_t>(), false);
}

void WorldBossSceneInfo::onBossStateChangeHandler(const int64_t& tid) {
    // A boss without a cell needs no work here: its state is read afresh when its row enters.
    for (size_t i = 0; i < mGridState->getItemCount(); ++i) {
        auto row = mGridState->getCell(i);
        if (row && row->getParamInt("bossTid") == tid) {
            bossListItemStateShow(row);
            return;
        }
    }
}

// ---- hurt view ----

void WorldBossSceneInfo::showBossName() {
    if (const auto tid = areaBoss()) {
        const MonsterBaseVo* monster = monsterOf(*tid);
        setText(getWidget<engine::Label>("txtBossName"),
                monster ? monster->getName() + " " + lvText(monster) : std::string());
    }
}

// Blanks the content of the own row but not its visibility, which onDetailHurtItemEnterHandler
// sets.
void WorldBossSceneInfo::clearMyRow() {
    setIcon(getWidget<engine::Picture>("myCampIcon"), std::nullopt);
    setText(getWidget<engine::Label>("txtMyName"), "");
    setText(getWidget<engine::Label>("txtMyHurt"), "");
    setText(getWidget<engine::Label>("txtMyRank"), "");
}

void WorldBossSceneInfo::onShowHurtListHandler() {
    getWidget("listArea")->setVisible(false);
    getWidget("hurtArea")->setVisible(true);
    // The own row and the boss name are blanked before the refresh, so nothing of a former boss
    // remains when there is no area boss to replace it.
    clearMyRow();
    setText(getWidget<engine::Label>("txtBossName"), "");
    updateDetailHurt();
    onUpdateAssitListHandler();
    if (areaBoss()) {
        showBossName();
        onMyHurtChangeHandler();
    }
}

void WorldBossSceneInfo::updateDetailHurt() {
    const auto* list = service<WorldBossManager>().getBossHurtList(areaBoss());
    // A null list counts as zero rows, so the grid is emptied instead of keeping the rows of a
    // former boss.
    mGridHurt->setItemCount(list ? list->size() : 0);
    mGridHurt->reloadData();
}

// The tid that comes with the event is not used; whichever boss it names, the area boss's name and
// list are drawn again.
void WorldBossSceneInfo::onBossHurtChangeHandler(const int64_t&) {
    showBossName();
    updateDetailHurt();
}

void WorldBossSceneInfo::onDetailHurtItemEnterHandler(const engine::WidgetEvent& e) {
    // Fetched again rather than kept from updateDetailHurt, so the list may have shrunk or gone by
    // the time a row enters; such a row is left untouched.
    const auto* list = service<WorldBossManager>().getBossHurtList(areaBoss());
    if (!e.item || !list || e.index < 0 || size_t(e.index) >= list->size()) {
        return;
    }
    const BossHurtRecord& record = (*list)[size_t(e.index)];
    const auto& row = e.item;
    auto name = worldBossSceneInfoPart<engine::Label>(row, "txtName");
    auto hurt = worldBossSceneInfoPart<engine::Label>(row, "txtHurt");
    auto rank = worldBossSceneInfoPart<engine::Label>(row, "txtRank");
    setIcon(worldBossSceneInfoPart<engine::Picture>(row, "imgCampIcon"), record.camp_id);
    setText(rank, std::to_string(record.rank) + ".");
    setText(name, shortName(record.player_name) + (record.is_team == 1 ? LanguageUtil::getLanguage(kTeamText) : ""));
    setText(hurt, hurtText(record.hurt));
    // Teammates count as the own side, so their rows get the own colour as well.
    const bool own = role().checkIsRole(record.player_id) ||
                     app().modules().get<TeamManager>().checkPlayerIsTeammateByPlayerID(record.player_id);
    const char* colour = own ? kOwnColour : kOtherColour;
    setColour(name, colour);
    setColour(hurt, colour);
    setColour(rank, colour);
    if (own) {
        // The own side stands in the top three: the row below would repeat it.
        const bool showMine = record.rank > 3;
        for (const char* widget : {"myCampIcon", "txtMyName", "txtMyHurt", "txtMyRank"}) {
            getWidget(widget)->setVisible(showMine);
        }
    }
}

// Fills the own row only with an area boss the role's level allows, while the role is not
// assisting, and with a record that carries the role's own id. In the other cases the row is
// blanked, so old figures do not linger. The layout is adjusted first because it applies either
// way.
void WorldBossSceneInfo::onMyHurtChangeHandler() {
    updateHurtListHeight();
    const auto tid = areaBoss();
    if (!tid || service<WorldBossManager>().isLimitLv(tid) || assist().isAssistState()) {
        clearMyRow();
        return;
    }
    const BossHurtRecord& own = service<WorldBossManager>().getMyHurt(tid);
    if (!role().checkIsRole(own.player_id)) {
        clearMyRow();
        return;
    }
    // The camp comes from the role itself, while the name, damage and rank come from the damage
    // record.
    setIcon(getWidget<engine::Picture>("myCampIcon"), role().getRoleBaseVo().getCamp());
    setText(getWidget<engine::Label>("txtMyName"), shortName(own.player_name));
    setText(getWidget<engine::Label>("txtMyHurt"), ExtendString::convertNumberUnit(double(own.hurt), 0.1));
    setText(getWidget<engine::Label>("txtMyRank"), myRankText(own.rank));
}

void WorldBossSceneInfo::onUpdateAssitListHandler() {
    // An area boss's tid is above 0, so looking up 0 cannot pick up the list of a boss in the
    // area.
    const auto& list = service<WorldBossManager>().getHelpHurtList(areaBoss().value_or(0));
    auto grid = getWidget("gridAssitHurt");
    const auto& rows = grid->getChildren();
    // The rows are fixed children of the layout, so both kAssistRows and the number of children
    // limit how many entries show. Rows past the end of the list are hidden: with 2 entries the
    // first two are filled and the others disappear.
    for (size_t i = 0; i < size_t(kAssistRows) && i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (i >= list.size()) {
            row->setVisible(false);
            continue;
        }
        const WorldBossAssistHurt& entry = list[i];
        row->setVisible(true);
        auto name = worldBossSceneInfoPart<engine::Label>(row, "txtName");
        auto hurt = worldBossSceneInfoPart<engine::Label>(row, "txtHurt");
        auto rank = worldBossSceneInfoPart<engine::Label>(row, "txtRank");
        const char* colour = role().checkIsRole(entry.player_id) ? kOwnColour : kOtherColour;
        setColour(name, colour);
        setColour(hurt, colour);
        setColour(rank, colour);
        setIcon(worldBossSceneInfoPart<engine::Picture>(row, "imgCampIcon"), entry.camp_id);
        setText(name, shortName(entry.name));
        setText(hurt, hurtText(entry.hurt));
        setText(rank, std::to_string(entry.rank) + ".");
    }
    // Entries coming or going can switch the panel between its two layouts, so the sizes follow
    // the rows.
    updateHurtListHeight();
}

// Makes room for the assist rows. When the role is assisting, even without an area boss, or when
// the area boss has assist damage, the own row moves to My_Hurt_MinY, the damage grid takes
// Hurt_Min_Height and the help background shows. Otherwise all three go back; they form one layout
// and have to change together.
void WorldBossSceneInfo::updateHurtListHeight() {
    const auto tid = areaBoss();
    const bool compact = assist().isAssistState() || (tid && !service<WorldBossManager>().getHelpHurtList(*tid).empty());
    auto myArea = getWidget("myHurtArea");
    myArea->setPosition(myArea->getPosition().x, compact ? My_Hurt_MinY : My_Hurt_MaxY);
    mGridHurt->setSize({mGridHurt->getSize().width, compact ? Hurt_Min_Height : Hurt_MAX_Height});
    getWidget("imgHelpBg")->setVisible(compact);
}

// ---- area boss and assist ----

void WorldBossSceneInfo::onBossTriggerChangerHandler() {
    mBossTid = areaBoss();
    if (mBossTid) {
        onShowHurtListHandler();
    } else {
        onShowBossListHandler();
    }
    socialBtnShowState();
}

void WorldBossSceneInfo::socialBtnShowState() {
    auto button = getWidget("btnSocial");
    if (!button) {
        return;
    }
    // All three conditions must hold, so this runs again whenever one may have changed: from the
    // assist target handler, the trigger handler and setIsExtend.
    button->setVisible(!assist().isAssistState() && areaBoss().has_value() && mIsExtend);
}

void WorldBossSceneInfo::onClickSocialHandler() {
    auto& message = app().modules().get<Message>();
    // The world boss manager ignores the tid here and looks only at the tries left, so 0 will do
    // before the area boss is known.
    if (!service<WorldBossManager>().isCanAttack(0)) {
        message.show(LanguageUtil::getLanguage(kWorldBossSceneInfoNoTriesText));
        return;
    }
    const auto tid = areaBoss();
    if (!tid) {
        log_error("boss触发器信息异常");
        return;
    }
    // No help is requested for a boss whose revive time still lies ahead; a revive time equal to
    // the clock passes.
    if (service<WorldBossManager>().getBossStateCd(*tid) - now() > 0) {
        message.show(LanguageUtil::getLanguage(kNotRevivedText));
        return;
    }
    app().globalEvents().dispatchEvent(Event::CAMP_ASSIST_REQUEST, CampConst::AssistPlayType::WorldBoss, *tid);
    // Checked after the request is raised, so a request time recorded by then starts the countdown
    // straight away.
    checkShowAssistTimer();
}

void WorldBossSceneInfo::checkShowAssistTimer() {
    const auto type = CampConst::AssistPlayType::WorldBoss;
    // The elapsed time is in milliseconds and the cooldown in seconds, hence the factor of 1000 in
    // the test below.
    const int64_t elapsed = app().game().getTimer() - assist().getAssistTime(type);
    auto button = getWidget("btnSocial");
    // No request made yet: nothing to count down, however early in the run.
    if (assist().getAssistTime(type) != 0 && double(elapsed) < CampConst::RequestAssistCD(type) * 1000) {
        // The former timer has to go before its handle is overwritten, or it would tick on with
        // nothing left to stop it by.
        stopTimer(mSocialTimer);
        button->setGrey(true);
        mSocialTimer = setTimer(1, [this] { updataAssistTime(); });
        // Called at once so the label shows the remaining time without waiting for the first tick.
        updataAssistTime();
        return;
    }
    setText(getWidget<engine::Label>("labSocial"), LanguageUtil::getLanguage(kAskHelpText));
    button->setGrey(false);
}

void WorldBossSceneInfo::updataAssistTime() {
    const auto type = CampConst::AssistPlayType::WorldBoss;
    const double elapsed = double(app().game().getTimer() - assist().getAssistTime(type));
    // Rounded up, so the label never shows 0 while the cooldown runs. With a cooldown of 30,
    // 12,400 ms give ceil(30 - 12.4) = 18 and 29,999 ms still give 1. At 30,000 ms the result is 0
    // and the button is released, the same limit checkShowAssistTimer uses.
    const auto left = int64_t(std::ceil(CampConst::RequestAssistCD(type) - elapsed / 1000));
    if (left > 0) {
        setText(getWidget<engine::Label>("labSocial"), std::to_string(left) + "s");
        return;
    }
    stopTimer(mSocialTimer);
    setText(getWidget<engine::Label>("labSocial"), LanguageUtil::getLanguage(kAskHelpText));
    getWidget("btnSocial")->setGrey(false);
}

void WorldBossSceneInfo::onChangeAssistTargetHandler() {
    socialBtnShowState();
    // The damage lists are emptied before the assist rows are drawn, so the rows do not show
    // entries gathered for the former target.
    service<WorldBossManager>().resetData();
    onUpdateAssitListHandler();
    updateHurtListHeight();
}

// Only raises the request; the following itself is up to the event's listeners.
void WorldBossSceneInfo::onFollowClick() { app().globalEvents().dispatchEvent(Event::REQUEST_FOLLOW_ASSIST); }
