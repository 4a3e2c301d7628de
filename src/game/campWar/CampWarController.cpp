/*
 * Connects the war's packets, global events and windows. Incoming data goes mostly into
 * `CampWarManager`, and where a window must show it at once, that window is told afterwards if it
 * is open. Requests run the other way, from a global event to a client packet, with entry and
 * leave passing the checks in `CampWarRules` first. The target and team panel listeners exist only
 * between entering the war scene and the next entry into another one. The damage poll is a single
 * repeating timer, started by those two listeners and ended by leaving, by a stage switch or by a
 * step that finds no target.
 */
#include "game/campWar/CampWarController.h"

#include <algorithm>
#include <array>

#include "CampWarProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarEvents.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/common/CommonEvents.h"
#include "game/common/HudEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/event/Event.h"
#include "game/fight/TargetController.h"
#include "game/loading/CommonPreloadManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/vo/ModuleOpenVo.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/tip/Alert.h"

namespace {

namespace P = CampWarProtocol;
namespace S = CampWarConst::State;

// Language ids. This first text takes a fill, which is either the text of `kSoonText` or a
// formatted duration.
constexpr int64_t kNotOpenYetText = 20092;
constexpr int64_t kSoonText = 70134;
constexpr int64_t kLevelText = 20093;
constexpr int64_t kNotBegunText = 20006;
constexpr int64_t kAttackDefenceText = 20007;
constexpr int64_t kLeaveContentText = 20008;
constexpr int64_t kKeepText = 20009;
constexpr int64_t kLeaveText = 20010;
// Within this many seconds of the opening the toast says "soon" rather than a duration.
constexpr int64_t kSoonSeconds = 60;
// Period of the repeating timer; `startPoll` also runs one step at once, so the first request does
// not wait for it.
constexpr double kPollInterval = 1.0;
// The war's effects, preloaded in this order on entering its scene.
constexpr std::array<int64_t, 10> kPreloadEffects{10021, 10022, 10023, 10024, 10025, 10026, 10027, 10028, 5157, 5158};
// Subtypes searched when the selection is no use. `isPollKind` makes the matching test on a
// selected object, so a new kind has to be added in both places.
constexpr std::array<LivethingConst::MonsterType, 3> kPollTypes{
    LivethingConst::MonsterType::Normal_Tower, LivethingConst::MonsterType::Speical_Tower, LivethingConst::MonsterType::Door};

CampWarManager& model(AppContext& ctx) { return ctx.modules().get<CampWarManager>(); }
void toast(AppContext& ctx, const std::string& text) { ctx.modules().get<Message>().show(text); }

// The vo is checked before it is dereferenced, so a monster without one simply does not count.
bool isPollKind(const Livething& thing) {
    if (!thing.isMonster() || !thing.getVoPtr()) {
        return false;
    }
    const LivethingVo& vo = thing.getVo();
    return vo.isSpeicalTower() || vo.isNormalTower() || vo.isLightDoor() || vo.isNormalDoor();
}

// Converts the packet's records and sorts them by ascending rank. The sort is stable, so equal
// ranks stay in packet order: ranks 2, 1, 2 come out as 1, 2, 2 with the two seconds unswapped.
template <class Records>
std::vector<CampWarScoreVo> resultListOf(const Records& records) {
    std::vector<CampWarScoreVo> list;
    for (const auto& r : records) {
        list.push_back(CampWarManager::scoreOf(r));
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const CampWarScoreVo& a, const CampWarScoreVo& b) { return a.rank < b.rank; });
    return list;
}

} // namespace

namespace CampWarRules {

// The checks run in the order time, level, stage, and the first that fails decides the toast. With
// 61 seconds left the toast carries a duration, with 60 it says "soon", and at 0 or below the time
// check passes.
EntryDecision decideEntry(int64_t remaining, std::optional<int64_t> openLevel, int64_t roleLevel, int state) {
    using Fill = EntryDecision::Fill;
    if (remaining > 0) {
        return {kNotOpenYetText, remaining <= kSoonSeconds ? Fill::Soon : Fill::Duration};
    }
    // Equal levels pass, and without an unlock level no level is demanded.
    if (openLevel && *openLevel > roleLevel) {
        return {kLevelText, Fill::None};
    }
    switch (state) {
    case S::Ready:
    // The default decision has toast 0, which `onReqEnter` reads as permission to send the
    // request.
    case S::Step_1: return {};
    case S::Step_2: return {kAttackDefenceText, Fill::None};
    default: return {kNotBegunText, Fill::None}; // End, and any stage the client does not know
    }
}

// Only the End stage lets the player go without a question; any other value, including an unknown
// one, asks for confirmation.
LeaveDecision decideLeave(bool inWarScene, int state) {
    if (!inWarScene) {
        return LeaveDecision::Nothing;
    }
    return state == S::End ? LeaveDecision::Send : LeaveDecision::Confirm;
}

// The search for the nearest object runs only when the selection does not qualify. An empty
// `nearest` gives null, which the poll takes as a reason to stop.
Livething* pickPollTarget(Livething* selected, const std::function<Livething*()>& nearest) {
    if (selected && isPollKind(*selected)) {
        return selected;
    }
    return nearest ? nearest() : nullptr;
}

} // namespace CampWarRules

// The window faces do not derive from `View`, so the cast has to cross over at run time. The
// result is null both for a missing window and for one that does not implement `T`, which leaves
// callers a single test.
template <class T>
T* CampWarController::opened(std::string_view name) const {
    return dynamic_cast<T*>(ctx().game().ui().getOpenedUI(name));
}

// These handlers are not tied to the scene. The target and team panel events are missing here
// because `onEnterSceneSuccess` adds and removes them.
void CampWarController::listNotification() {
    using C = CampWarController;
    addGlobalEventHandler<&C::onEnterSceneSuccess>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&C::onReqInfo>(Event::REQ_CAMP_WAR_INFO);
    addGlobalEventHandler<&C::onReqEnter>(Event::CAMP_WAR_REQ_ENTER);
    addGlobalEventHandler<&C::onCommonExit>(Event::COMMON_EXIT);
    addGlobalEventHandler<&C::onGetAward>(Event::REQ_CAMP_WAR_GET_AWARD);
    addGlobalEventHandler<&C::onGetElementHp>(Event::GET_CAMP_WAR_ELEMENT_HP);
    addGlobalEventHandler<&C::onGetTowerHurt>(Event::GET_CAMP_WAR_TOWER_HURT);
    addGlobalEventHandler<&C::onOpenStatisticView>(Event::OPEN_CAMP_WAR_STATISTIC_VIEW);
}

// Only the handler is named for each packet, so its parameter type is what ties it to a message;
// changing that type changes what it listens to.
void CampWarController::registerMsgHandler() {
    using C = CampWarController;
    addMsgListener<&C::onInfo>();
    addMsgListener<&C::onSyncInfo>();
    addMsgListener<&C::onDestoryTower>();
    addMsgListener<&C::onSecondStart>();
    addMsgListener<&C::onUpdateScore>();
    addMsgListener<&C::onUpdateDoor>();
    addMsgListener<&C::onResult>();
    addMsgListener<&C::onStatistics>();
    addMsgListener<&C::onSpecialTowerHurt>();
    addMsgListener<&C::onNormalTowerHurt>();
    addMsgListener<&C::onAwardInfo>();
    addMsgListener<&C::onAwardGet>();
    addMsgListener<&C::onUpdateArmorState>();
    addMsgListener<&C::onElementHp>();
    addMsgListener<&C::onKillNotice>();
    addMsgListener<&C::onTowerDamage>();
}

// A reconnection runs this too. The in-scene flag and its listeners stay until the next entry.
void CampWarController::onGameRestartedHandler() {
    // Makes the next scene entry, whichever scene it is, ask for the war's information again.
    mIsFirst = true;
    model(ctx()).init();
    stopPoll();
    ctx().modules().get<CommonPreloadManager>().releaseAllNormalEffect();
}

void CampWarController::onEnterSceneSuccess() {
    using C = CampWarController;
    ModulesDefine& m = ctx().modules();
    if (m.get<SceneTypeManager>().isInScene(SceneConst::SceneType::CampWar)) {
        // Remembered so that the next entry into another scene knows there is something to undo;
        // moves between two other scenes take neither branch.
        mIsEnter = true;
        addGlobalEventHandler<&C::onSelectTargetChange>(Event::SELECT_TARGET_CHANGE);
        addGlobalEventHandler<&C::onTeamPanelChange>(Event::TEAM_PANEL_CHANGE);
        m.get<MainUIManager>().setRightTopMenuIsSimpleMode(true);
        CommonPreloadManager& preload = m.get<CommonPreloadManager>();
        for (int64_t id : kPreloadEffects) {
            preload.preLoadNormalEffect(id);
        }
    } else if (mIsEnter) {
        removeGlobalEventHandler<&C::onSelectTargetChange>(Event::SELECT_TARGET_CHANGE);
        removeGlobalEventHandler<&C::onTeamPanelChange>(Event::TEAM_PANEL_CHANGE);
        // Without this the timer would keep asking for damage outside the war until a step found
        // no target.
        stopPoll();
        m.get<MainUIManager>().setRightTopMenuIsSimpleMode(false);
        mIsEnter = false;
        UI& ui = ctx().game().ui();
        ui.clearJumpCache();
        for (std::string_view name : {kResultView, kStatisticView}) {
            if (ui.isOpened(name)) {
                ui.close(name);
            }
        }
        m.get<CommonPreloadManager>().releaseAllNormalEffect();
    }
    // Runs in any scene, because `onReqEnter` needs the opening time and the stage before the
    // player has ever been in the war.
    if (mIsFirst) {
        mIsFirst = false;
        sendNetMsg(P::CS_CAMP_WAR_INFO());
    }
}

void CampWarController::onReqInfo() { sendNetMsg(P::CS_CAMP_WAR_INFO()); }

// Gathers the clock, the unlock level, the player's level and the stage, lets `decideEntry` judge
// them, and then either shows one toast or sends the request.
void CampWarController::onReqEnter() {
    ModulesDefine& m = ctx().modules();
    const int64_t now = m.get<GameManager>().getClientTime();
    // An opening at 1000 with the clock at 940 leaves 60, which still counts as "soon". An unknown
    // opening time is taken as 0, so with a positive clock the remainder is negative and the time
    // check does not hold the player back.
    const int64_t remaining = model(ctx()).getFirstOpenTime().value_or(0) - now;
    std::optional<int64_t> openLevel;
    if (const ModuleOpenVo* unlock = m.get<ModuleOpenManager>().getModuleOpenTidCfgDic(ModuleOpenConst::FunctionId::ForcesWar)) {
        openLevel = unlock->getOpenLevel();
    }
    const int64_t level = m.get<RoleManager>().getRoleBaseVo().getLevel();
    using Fill = CampWarRules::EntryDecision::Fill;
    const CampWarRules::EntryDecision d = CampWarRules::decideEntry(remaining, openLevel, level, model(ctx()).getState());
    switch (d.fill) {
    // The "soon" text is looked up first and handed over as the argument of the outer text.
    case Fill::Soon: toast(ctx(), LanguageUtil::getLanguage(d.toast, LanguageUtil::getLanguage(kSoonText))); return;
    case Fill::Duration: toast(ctx(), LanguageUtil::getLanguage(d.toast, TimeUtil::secondChineseTime1(remaining))); return;
    case Fill::None: break;
    }
    // A decision without a fill can be a refusal or a permission; only the toast id tells them
    // apart.
    if (d.toast != 0) {
        toast(ctx(), LanguageUtil::getLanguage(d.toast));
        return;
    }
    sendNetMsg(P::CS_CAMP_WAR_ENTER());
}

// The exit event is shared with other scenes, so outside the war this returns without doing
// anything.
void CampWarController::onCommonExit() {
    const bool inWar = ctx().modules().get<SceneTypeManager>().isInScene(SceneConst::SceneType::CampWar);
    switch (CampWarRules::decideLeave(inWar, model(ctx()).getState())) {
    case CampWarRules::LeaveDecision::Nothing: return;
    case CampWarRules::LeaveDecision::Send: sendLeave(); return;
    case CampWarRules::LeaveDecision::Confirm: break;
    }
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(kLeaveContentText);
    // The yes button means staying and gets no callback, while leaving hangs on the no button.
    // Labels and callback have to be changed together, or the buttons would do the opposite of
    // what they say.
    data.yesLabel = LanguageUtil::getLanguage(kKeepText);
    data.noLabel = LanguageUtil::getLanguage(kLeaveText);
    data.sender = this;
    // The callback holds a plain pointer to the controller, so it must not run after the
    // controller is gone.
    data.noCallback = [this] { sendLeave(); };
    ctx().modules().get<Alert>().show(std::move(data));
}

void CampWarController::sendLeave() { sendNetMsg(P::CS_CAMP_WAR_LEAVE()); }

// Only sends the claim, with the `AwardViewType` as index. The model changes when the server's
// answer reaches `onAwardGet`.
void CampWarController::onGetAward(const int& kind) {
    P::CS_CAMP_WAR_AWARD_GET m;
    m.set_index(kind);
    sendNetMsg(m);
}

void CampWarController::onGetElementHp(const int64_t& elementId) {
    P::CS_CAMP_WAR_ELEMENT_HP m;
    m.set_id(elementId);
    sendNetMsg(m);
}

// Takes a scene object id, unlike `onGetElementHp`, which takes an element id. The answer comes
// back through `onTowerDamage`.
void CampWarController::onGetTowerHurt(const int64_t& sceneId) {
    P::CS_CAMP_WAR_TOWER_DAMAGE m;
    m.set_id(sceneId);
    sendNetMsg(m);
}

// Without a requested tab the award tab is meant. The data of both tabs is requested whichever one
// is opened, and a refusal by the model ends the call before anything is sent.
void CampWarController::onOpenStatisticView(const std::optional<int>& requested) {
    const int tab = requested.value_or(CampWarConst::StatisticViewTab::Award);
    CampWarManager& war = model(ctx());
    if (!war.canOpenAwardView(tab)) {
        return;
    }
    sendNetMsg(P::CS_CAMP_WAR_AWARD_INFO());
    // Cleared with each request, so that award data from an earlier opening no longer counts as
    // loaded.
    war.setAwardInfoLoaded(false);
    sendNetMsg(P::CS_CAMP_WAR_STATISTICS());
    UI& ui = ctx().game().ui();
    View* view = ui.getOpenedUI(kStatisticView);
    // A window that is already open is reused and only switched to the tab.
    if (!view) {
        view = ui.open(kStatisticView);
    }
    // The cast also yields null for a null view, so a window that failed to open is skipped here.
    if (auto* tabs = dynamic_cast<CampWarStatisticTabs*>(view)) {
        tabs->setTab(tab);
    }
}

// A selected tower or gate restarts the poll; any other selection, or none, ends it.
void CampWarController::onSelectTargetChange() {
    Livething* target = ctx().modules().get<SceneManager>().getSelectTarget();
    if (target && isPollKind(*target)) {
        startPoll();
    } else {
        stopPoll();
    }
    // Comes after the poll was started because `startPoll` runs a step at once, so the model
    // already holds the new target id when the trace is redrawn.
    if (auto* trace = opened<CampWarTraceHud>(kTraceView)) {
        trace->showTraceInfo();
    }
}

// Unfolding the trace starts the poll even without a selection, since `pollStep` falls back to the
// nearest object. Folding it does not stop a running poll.
void CampWarController::onTeamPanelChange() {
    if (ctx().modules().get<MainUIManager>().getRightTraceIsExtend()) {
        startPoll();
    }
}

// Ends any earlier timer first, so there is never more than one and the interval counts from the
// latest trigger.
void CampWarController::startPoll() {
    stopPoll();
    Timer& timer = ctx().game().timer();
    mReqHurtTimerIndex =
        TimerHandle(timer, timer.addTimer(kPollInterval, [](CampWarController& c) { c.pollStep(); }, this));
    // Must follow the assignment above: a step without a target calls `stopPoll`, which can cancel
    // the timer only if the handle already holds it.
    pollStep();
}

// May be called with no timer running, as `startPoll` does on its first use.
void CampWarController::stopPoll() { mReqHurtTimerIndex.reset(); }

// Picks the target anew on each tick, so the poll follows the player from one nearest object to
// another while nothing suitable is selected.
void CampWarController::pollStep() {
    ModulesDefine& m = ctx().modules();
    Livething* target = CampWarRules::pickPollTarget(m.get<SceneManager>().getSelectTarget(), [&m] {
        return m.get<TargetController>().getNearestMonsterBySubType(kPollTypes);
    });
    if (!target) {
        stopPoll();
        return;
    }
    // Stored before the request goes out, so the model knows the target when the answer arrives;
    // the special tower's request carries no id of its own.
    model(ctx()).setTargetMonsterID(target->getID());
    // The nearest object has not been through `isPollKind`, so its vo is checked here. Gates, and
    // an object without a vo, use the normal request with their id.
    if (target->getVoPtr() && target->getVo().isSpeicalTower()) {
        sendNetMsg(P::CS_CAMP_WAR_SPECIAL_TOWER_HURT());
    } else {
        P::CS_CAMP_WAR_NORMAL_TOWER_HURT msg;
        msg.set_id(target->getID());
        sendNetMsg(msg);
    }
}

// The stage still held is compared with the incoming one before `setState` overwrites it. Step_2
// held and End arriving sets the flag to false; End arriving again sets it to true.
void CampWarController::onInfo(const P::SC_CAMP_WAR_INFO& msg) {
    CampWarManager& war = model(ctx());
    // The award tab drops the chests once, after the war that just ended.
    war.setPlayAwardBoxHasDown(!(war.getState() == S::Step_2 && msg.state() == S::End));
    war.setFirstOpenTime(msg.first_open_time());
    war.setState(msg.state());
    war.setJoinState(msg.join_state());
    war.setAwardState(msg.award_state());
}

// The HUD is told without being given data, so the model has to be filled first.
void CampWarController::onSyncInfo(const P::SC_CAMP_WAR_SYNC_INFO& msg) {
    model(ctx()).parseMsgCampWarSyncInfo(msg.state(), msg.timestamp(), msg.score_list(), msg.door_list(),
                                         msg.element_list(), msg.armor_state(), msg.tower_camp());
    if (auto* hud = opened<CampWarSceneHud>(kSceneView)) {
        hud->infoUpdate();
    }
}

// The side and the seconds go into the model before the transition window is opened, so the window
// can find them there.
void CampWarController::onDestoryTower(const P::SC_CAMP_WAR_DESTORY_TOWER& msg) {
    model(ctx()).destorySpecialTowerNotify(msg.camp_id(), msg.sec());
    ctx().game().ui().open(kTransitionView);
    ctx().modules().get<SceneManager>().setSelectTarget(nullptr);
    // Clearing the selection is not enough, because a poll on the nearest object runs without one.
    stopPoll();
}

void CampWarController::onSecondStart(const P::SC_CAMP_WAR_SECOND_START& msg) {
    model(ctx()).changeTimerNotify(msg.sec());
    if (auto* hud = opened<CampWarSceneHud>(kSceneView)) {
        hud->updateTimeArea();
    }
    // After this only a new selection or a team panel change starts the poll again.
    stopPoll();
}

void CampWarController::onUpdateScore(const P::SC_CAMP_WAR_UPDATE_SCORE& msg) {
    model(ctx()).updateCampWarScore(msg.score_list(), false);
    if (auto* hud = opened<CampWarSceneHud>(kSceneView)) {
        hud->updateTopCampScore();
    }
}

void CampWarController::onUpdateDoor(const P::SC_CAMP_WAR_UPDATE_DOOR& msg) {
    model(ctx()).updateCampWarDoor(msg.door_list(), false);
}

// The result does not pass through the model: the sorted list goes straight to the window. The
// player is stopped even if that window could not take the list.
void CampWarController::onResult(const P::SC_CAMP_WAR_RESULT& msg) {
    const std::vector<CampWarScoreVo> list = resultListOf(msg.score_list());
    View* view = ctx().game().ui().open(kResultView);
    if (auto* result = dynamic_cast<CampWarResultShow*>(view)) {
        result->showResultList(list);
    }
    ctx().modules().get<RoleProxy>().stopMove();
}

void CampWarController::onStatistics(const P::SC_CAMP_WAR_STATISTICS& msg) {
    model(ctx()).parseStatisticMsgData(msg.score_list(), msg.player_list());
}

void CampWarController::onSpecialTowerHurt(const P::SC_CAMP_WAR_SPECIAL_TOWER_HURT& msg) {
    model(ctx()).updateSpecialTowerHurtList(msg.hurt_list());
}

// This answer names its object, so the model can compare it with the target set by `pollStep`.
void CampWarController::onNormalTowerHurt(const P::SC_CAMP_WAR_NORMAL_TOWER_HURT& msg) {
    model(ctx()).updateNormalTowerHurtList(msg.id(), msg.hurt_list());
}

void CampWarController::onAwardInfo(const P::SC_CAMP_WAR_AWARD_INFO& msg) {
    model(ctx()).parseAwardInfoMsg(msg.state(), msg.award_state(), msg.rank(), msg.title_award(), msg.mvp_titles(),
                                   msg.attend_award(), msg.mvp_award(), msg.rank_award(), msg.score_award());
}

void CampWarController::onAwardGet(const P::SC_CAMP_WAR_AWARD_GET& msg) {
    model(ctx()).updateAwardState(msg.award_state().index(), msg.award_state().state());
}

// Only the value 1 counts as true; any other number clears the state.
void CampWarController::onUpdateArmorState(const P::SC_CAMP_WAR_UPDATE_ARMOR_STATE& msg) {
    model(ctx()).setArmorState(msg.armor_state() == 1);
}

// Hit points are not kept in the model, so an answer that arrives while the HUD is closed is
// dropped.
void CampWarController::onElementHp(const P::SC_CAMP_WAR_ELEMENT_HP& msg) {
    if (auto* hud = opened<CampWarSceneHud>(kSceneView)) {
        hud->updateTowerHp(msg.id(), msg.cur_hp(), msg.hp_max());
    }
}

void CampWarController::onKillNotice(const P::SC_CAMP_WAR_KILL_NOTICE& msg) {
    auto* hud = opened<CampWarSceneHud>(kSceneView);
    if (!hud) {
        return;
    }
    std::vector<CampWarKillPlayer> players;
    // Keeps the packet's order, because the HUD tells killer from killed by position alone.
    for (const P::pt_camp_war_kill_player& r : msg.player_list()) {
        players.push_back({r.name(), r.camp_id(), r.avatar()});
    }
    hud->showKillInfo(msg.type(), msg.notice_type(), msg.num(), players);
}

// Passed on as a global event and not stored. Every listener hears every answer, so each must
// compare the scene object id with its own.
void CampWarController::onTowerDamage(const P::SC_CAMP_WAR_TOWER_DAMAGE& msg) {
    dispatchGlobalEvent(Event::CAMP_WAR_TOWER_HURT_BACK, msg.mon_id(), msg.player_num(), msg.damage());
}
