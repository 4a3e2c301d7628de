/*
 * Links the world boss manager, the server's messages and the game's global events. Requests
 * raised by the manager become CS messages, and SC replies are turned into plain records and
 * handed back to the manager, which keeps the boss data. Between enterBoss and exitBoss the
 * controller also listens for position resets, to request auto fight again. Three flags carry
 * state between calls: the assist visit, being in the boss scene, and the held gain-props state.
 * The manager and role are held as raw pointers, each paired with a lifetime token that is checked
 * before the destructor touches them.
 */
#include "game/boss/worldBoss/WorldBossController.h"

#include <vector>

#include "WorldBossProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/bag/BagEvents.h"
#include "game/boss/BossEvents.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/worldBoss/WorldBossExtraController.h"
#include "game/boss/worldBoss/model/WorldBossManager.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/common/CommonEvents.h"
#include "game/common/HudEvents.h"
#include "game/event/Event.h"
#include "game/guide/GuideEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/tip/Alert.h"

namespace WorldBossP = WorldBossProtocol;

namespace {

// Both are language text ids for the exit prompt; onExitBossHandler picks one by whether the
// player is assisting.
constexpr int64_t kWorldBossControllerExitText = 11109;
constexpr int64_t kExitAssistText = 10945;

// A missing relive time stays an empty optional instead of becoming 0, so a reader has to choose
// its own fallback, as onWorldBossInform does with value_or(0).
BossStateRecord stateOf(const WorldBossP::pt_world_boss_state& s) {
    BossStateRecord r;
    r.boss_tid = s.boss_tid();
    if (s.has_relive_time()) {
        r.relive_time = s.relive_time();
    }
    r.is_double = s.is_double();
    return r;
}

} // namespace

WorldBossController::WorldBossController(AppContext& ctx) : BossModeController(ctx) { init(); }

// The manager or the role may already be gone at this point, so listeners are removed only while
// the matching token is still alive.
WorldBossController::~WorldBossController() {
    listenManager(false);
    if (mRole && !mRoleToken.expired()) {
        mRole->removeEventListener<&WorldBossController::onLevelChange>(LivethingVoEvent::LEVEL_CHANGE, this);
    }
}

WorldBossManager& WorldBossController::manager() { return ctx().modules().get<WorldBossManager>(); }

void WorldBossController::listNotification() {
    addGlobalEventHandler<&WorldBossController::onLeaveScene>(Event::LEAVE_SCENE);
    listenManager(true);
    listenRole();
}

// The off branch has to mirror the on branch: a listener added above but not removed below would
// leave the manager holding a pointer to a destroyed controller. The off branch uses the stored
// pointer, not manager(), so teardown doesn't look the module up again.
void WorldBossController::listenManager(bool on) {
    using E = WorldBossManager::LocalEvent;
    if (on) {
        WorldBossManager& m = manager();
        mManager = &m;
        mManagerToken = m.lifetimeToken();
        m.addEventListener<&WorldBossController::onRequestEnterBossHomeMap>(E::REQUEST_ENTER_BOSS_HOME_MAP, this);
        m.addEventListener<&WorldBossController::onRequestKillLog>(E::REQUEST_KILL_LOG, this);
        m.addEventListener<&WorldBossController::updateWatchIcon>(E::BOSS_WATCH_CHANGE, this);
        m.addEventListener<&WorldBossController::updateWatchIcon>(E::ALL_BOSS_WATCH_RESET, this);
        m.addEventListener<&WorldBossController::onRequestListInfo>(E::REQUEST_WORLDBOSS_LIST_INFO, this);
        m.addEventListener<&WorldBossController::onRequestDropList>(E::REQ_BOSS_KILL_DROP_LIST, this);
        return;
    }
    // Covers both a controller that never listened and a manager that was destroyed first; in the
    // second case mManager dangles and must not be dereferenced.
    if (!mManager || mManagerToken.expired()) {
        return;
    }
    mManager->removeEventListener<&WorldBossController::onRequestEnterBossHomeMap>(E::REQUEST_ENTER_BOSS_HOME_MAP,
                                                                                   this);
    mManager->removeEventListener<&WorldBossController::onRequestKillLog>(E::REQUEST_KILL_LOG, this);
    mManager->removeEventListener<&WorldBossController::updateWatchIcon>(E::BOSS_WATCH_CHANGE, this);
    mManager->removeEventListener<&WorldBossController::updateWatchIcon>(E::ALL_BOSS_WATCH_RESET, this);
    mManager->removeEventListener<&WorldBossController::onRequestListInfo>(E::REQUEST_WORLDBOSS_LIST_INFO, this);
    mManager->removeEventListener<&WorldBossController::onRequestDropList>(E::REQ_BOSS_KILL_DROP_LIST, this);
    // With the pointer cleared, a second call to switch off returns early.
    mManager = nullptr;
}

// The own role record stays the same object for the run; hearing it again is one listener.
void WorldBossController::listenRole() {
    RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
    mRole = &role;
    mRoleToken = role.lifetimeToken();
    role.addEventListener<&WorldBossController::onLevelChange>(LivethingVoEvent::LEVEL_CHANGE, this);
}

// No message id is given here: the handler passed as template argument is all that ties a message
// to its method, so a new reply needs its handler added to this list.
void WorldBossController::registerMsgHandler() {
    addMsgListener<&WorldBossController::onWorldBossInfo>();
    addMsgListener<&WorldBossController::onWorldBossInform>();
    addMsgListener<&WorldBossController::onWorldBossDeadRec>();
    addMsgListener<&WorldBossController::onWorldBossHurt>();
    addMsgListener<&WorldBossController::onWorldBossPlayerHurt>();
    addMsgListener<&WorldBossController::onBossLeftTimes>();
    addMsgListener<&WorldBossController::onWorldBossDropRec>();
}

// Drops what belongs to the running visit before the manager restarts. The position listener is
// removed only if enterBoss added it, and clearing mInBoss lets the next enterBoss add it again.
void WorldBossController::onGameRestartedHandler() {
    mAssistVisit = false;
    holdGainProps(false);
    if (mInBoss) {
        removeGlobalEventHandler<&WorldBossController::onRolePosReset>(Event::ROLE_POS_RESET);
        mInBoss = false;
    }
    manager().reStart();
    listenRole();
}

void WorldBossController::loadingData() { sendNetMsg(WorldBossP::CS_WORLD_BOSS_INFO{}); }

void WorldBossController::enterBoss(std::optional<SceneConst::SceneType>) {
    // The flag speaks of this visit only: a visit left for a dungeon never reached openView.
    mAssistVisit = false;
    if (auto* extra = ctx().modules().find<WorldBossExtraController>()) {
        extra->start();
    }
    // The assisted boss is made the manager's target before auto fight is requested, so whatever
    // answers the request can already find it.
    adoptAssistTarget();
    dispatchGlobalEvent(Event::REQUEST_BOSS_AUTO_FIGHT, std::nullopt, true);
    dispatchGlobalEvent(Event::COMMON_EXIT_INFO, std::nullopt);
    // Entering again without an exitBoss in between must not register the position handler a
    // second time.
    if (!mInBoss) {
        mInBoss = true;
        addGlobalEventHandler<&WorldBossController::onRolePosReset>(Event::ROLE_POS_RESET);
    }
}

// Does nothing outside the assist state. Inside it the visit is marked even when no state info is
// available; the manager then keeps its previous target.
void WorldBossController::adoptAssistTarget() {
    const CampAssistManager& assist = ctx().modules().get<CampAssistManager>();
    if (!assist.isAssistState()) {
        return;
    }
    mAssistVisit = true;
    if (const auto info = assist.getStateInfo()) {
        manager().setTargetBossTid(info->targetTid);
    }
}

// mAssistVisit is left as it is here, since openView still has to read it; enterBoss clears any
// leftover.
void WorldBossController::exitBoss() {
    manager().resetData();
    if (mInBoss) {
        mInBoss = false;
        removeGlobalEventHandler<&WorldBossController::onRolePosReset>(Event::ROLE_POS_RESET);
    }
}

// After an assist visit the boss window is not reopened. The flag is used up by that one skip, so
// the next call opens the window as usual.
void WorldBossController::openView(SceneConst::SceneType) {
    if (mAssistVisit) {
        mAssistVisit = false;
        return;
    }
    dispatchGlobalEvent(Event::REQUEST_OPEN_BOSS, SceneConst::SceneType::WorldBoss, DynValue{});
}

// Only asks. The exit message is sent when the player confirms, and no local state changes here.
void WorldBossController::onExitBossHandler() {
    const bool assisting = ctx().modules().get<CampAssistManager>().isAssistState();
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(assisting ? kExitAssistText : kWorldBossControllerExitText);
    data.sender = this;
    data.yesCallback = [this] { sendNetMsg(WorldBossP::CS_EXIT_WORLD_BOSS_MAP{}); };
    ctx().modules().get<Alert>().show(std::move(data));
}

// The event carries a player id, and resets of other players are ignored. For the own role, the
// assist target is adopted again before auto fight is requested, in the same order as in
// enterBoss.
void WorldBossController::onRolePosReset(const int64_t& playerId) {
    if (!ctx().modules().get<RoleManager>().checkIsRole(playerId)) {
        return;
    }
    adoptAssistTarget();
    dispatchGlobalEvent(Event::REQUEST_BOSS_AUTO_FIGHT, std::nullopt, true);
}

// Without a boss id the manager's selected boss is meant. The player either walks to the boss on
// the current floor or asks the server for a map change.
void WorldBossController::onRequestEnterBossHomeMap(const std::optional<int64_t>& bossTid) {
    WorldBossManager& m = manager();
    const int64_t boss = bossTid ? *bossTid : m.getSelectBossTid();
    const BossBaseVo* vo = m.getBossBaseVo(boss);
    const std::optional<int64_t> target = m.getTargetBossTid();
    // A target of 0 counts as no target. The target's floor stands for the floor the player is on:
    // with a target on floor 2, asking for another boss of floor 2 only requests auto fight, while
    // a boss of floor 3 falls through to the enter message.
    if (target && *target != 0 && ctx().modules().get<SceneTypeManager>().isInWorldBossScene()) {
        const BossBaseVo* targetVo = m.getBossBaseVo(*target);
        if (vo && targetVo && vo->getFloor() == targetVo->getFloor()) {
            dispatchGlobalEvent(Event::REQUEST_BOSS_AUTO_FIGHT, std::optional<int64_t>(boss), false);
            return;
        }
    }
    // The scene id below is read from the record, so an unknown boss is logged and nothing is
    // sent.
    if (!vo) {
        log_error("WorldBossController: no world boss ", boss, " to go to");
        return;
    }
    WorldBossP::CS_ENTER_WORLD_BOSS_MAP msg;
    msg.set_scene_tid(vo->getSceneTid());
    msg.set_boss_tid(boss);
    sendNetMsg(msg);
}

void WorldBossController::onRequestKillLog(const int64_t& bossTid) {
    WorldBossP::CS_WORLD_BOSS_DEAD_REC msg;
    msg.set_boss_tid(bossTid);
    sendNetMsg(msg);
}

// One watched boss with a cooldown of exactly 0 is enough to show the icon. An empty watch list
// hides it.
void WorldBossController::updateWatchIcon() {
    WorldBossManager& m = manager();
    bool anyAlive = false;
    for (int64_t tid : m.getWatchBornBossList()) {
        if (m.getBossStateCd(tid) == 0) {
            anyAlive = true;
            break;
        }
    }
    dispatchGlobalEvent(Event::SHOW_OR_HIDE_WATCH_BOSS_BORN, anyAlive);
}

void WorldBossController::onRequestListInfo() { sendNetMsg(WorldBossP::CS_WORLD_BOSS_INFO{}); }

// A selected id of 0 means nothing is selected, so no request goes out.
void WorldBossController::onRequestDropList() {
    const int64_t boss = manager().getSelectBossTid();
    if (boss == 0) {
        return;
    }
    WorldBossP::CS_WORLD_BOSS_DROP_REC msg;
    msg.set_boss_tid(boss);
    sendNetMsg(msg);
}

// A level change matters to the boss list only once the world boss function is open.
void WorldBossController::onLevelChange() {
    if (ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::WorldBoss)) {
        manager().updateBossListByLv();
    }
}

// Counterpart of the start in enterBoss; the extra controller may not exist, hence find and the
// null check.
void WorldBossController::onLeaveScene() {
    if (auto* extra = ctx().modules().find<WorldBossExtraController>()) {
        extra->stop();
    }
    ctx().modules().get<BossManager>().clearTriggerBossTid();
    ctx().modules().get<RoleManager>().resetDropBelong();
}

// Acts on changes only, so repeated calls neither stack the UI listener nor repeat the event. The
// event carries the opposite of the flag: holding sends false, releasing sends true.
void WorldBossController::holdGainProps(bool hold) {
    if (hold == mHoldingGainProps) {
        return;
    }
    // Stored before the event goes out, so a listener that calls back with the same value returns
    // at once.
    mHoldingGainProps = hold;
    if (hold) {
        addGlobalEventHandler<&WorldBossController::onOpenUIListChange>(Event::OPEN_UI_LIST_CHANGE);
    } else {
        removeGlobalEventHandler<&WorldBossController::onOpenUIListChange>(Event::OPEN_UI_LIST_CHANGE);
    }
    dispatchGlobalEvent(Event::DUP_EXIT_PROPS_GET_STATE_CHANGE, !hold);
}

// The hold ends when the gain-props view is found open. The event's argument is ignored and the UI
// is asked directly.
void WorldBossController::onOpenUIListChange(const std::string&) {
    if (ctx().game().ui().isOpened(kGainPropsView)) {
        holdGainProps(false);
    }
}

// Groups keep the server's order, and an empty one still yields an empty entry, so positions in
// the list don't shift.
void WorldBossController::onWorldBossInfo(const WorldBossP::SC_WORLD_BOSS_INFO& msg) {
    std::vector<BossStateGroup> groups;
    groups.reserve(size_t(msg.list_size()));
    for (const WorldBossP::pt_world_boss_group& g : msg.list()) {
        BossStateGroup& group = groups.emplace_back();
        for (const WorldBossP::pt_world_boss_state& s : g.list()) {
            group.list.push_back(stateOf(s));
        }
    }
    manager().parseBossStateInfoListMsg(groups);
}

void WorldBossController::onWorldBossInform(const WorldBossP::SC_WORLD_BOSS_INFORM& msg) {
    WorldBossManager& m = manager();
    const BossStateRecord state = stateOf(msg.state());
    const int64_t tid = state.boss_tid;
    // Must run before the new state is parsed, because it compares the old cooldown with the
    // incoming one. Old cooldown 0 and relive time 500 means the boss has just died, so the hold
    // starts; if the old cooldown was already 30, the death is known and nothing is held.
    if (m.getBossStateCd(tid) <= 0 && state.relive_time.value_or(0) > 0) {
        holdGainProps(true);
    }
    m.resetHelpHurtList(tid);
    m.parseBossStateInfoMsg(state);
    updateWatchIcon();
    // Now the cooldown reflects the new state. Auto fight starts only if the boss is up, the
    // player has nothing selected and this boss is the target; an empty target never equals an id.
    if (m.getBossStateCd(tid) <= 0 && ctx().modules().get<SceneManager>().getSelectTarget() == nullptr &&
        m.getTargetBossTid() == tid) {
        dispatchGlobalEvent(Event::REQUEST_BOSS_AUTO_FIGHT, std::optional<int64_t>(tid), false);
    }
}

void WorldBossController::onWorldBossDeadRec(const WorldBossP::SC_WORLD_BOSS_DEAD_REC& msg) {
    std::vector<WorldBossKillRecord> list;
    for (const WorldBossP::pt_world_boss_kill& k : msg.list()) {
        list.push_back({k.time(), k.player_name(), k.camp_id()});
    }
    manager().parseBossKillLogMsg(msg.boss_tid(), list);
}

void WorldBossController::onWorldBossHurt(const WorldBossP::SC_WORLD_BOSS_HURT& msg) {
    std::vector<BossHurtRecord> list;
    for (const WorldBossP::pt_world_boss_hurt& h : msg.list()) {
        list.push_back({h.rank(), h.player_id(), h.player_name(), h.hurt(), h.camp_id(), h.is_team()});
    }
    manager().parseBossHurtMsg(msg.boss_tid(), std::move(list));
}

// The own record fills just rank, id, name and damage; its remaining members keep their defaults.
void WorldBossController::onWorldBossPlayerHurt(const WorldBossP::SC_WORLD_BOSS_PLAYER_HURT& msg) {
    const BossHurtRecord own{msg.own().rank(), msg.own().player_id(), msg.own().player_name(), msg.own().hurt()};
    // Without a boss: the boss of the area the player stands in, else 0 as the own-damage
    // reads file it.
    const int64_t tid =
        msg.has_boss_tid() ? msg.boss_tid() : ctx().modules().get<BossManager>().getBossTidForTrigger().value_or(0);
    // A message without assist entries passes an empty optional, not an empty list, so the manager
    // can tell "no assist data" from a list.
    std::optional<std::vector<WorldBossAssistHurt>> assist;
    if (msg.assist_list_size() > 0) {
        assist.emplace();
        for (const WorldBossP::pt_world_boss_assist_hurt& a : msg.assist_list()) {
            assist->push_back({a.rank(), a.player_id(), a.name(), a.camp_id(), a.hurt()});
        }
    }
    manager().parseMyHurtMsg(own, tid, std::move(assist));
}

void WorldBossController::onBossLeftTimes(const WorldBossP::SC_BOSS_LEFT_TIMES& msg) {
    manager().parseBossOddTimesMsg(msg.world_times(), msg.item_times());
}

// Both lists go through the same conversion. The entries take their boss id from the message as a
// whole, so the lambda captures it and stamps it on every record.
void WorldBossController::onWorldBossDropRec(const WorldBossP::SC_WORLD_BOSS_DROP_REC& msg) {
    const int64_t boss = msg.boss_tid();
    auto convert = [boss](const auto& records) {
        std::vector<WorldBossDropRecord> out;
        for (const WorldBossP::pt_world_boss_drop& d : records) {
            out.push_back({d.time(), d.player_name(), d.item_tid(), d.map_id(), boss, d.camp_id(), false});
        }
        return out;
    };
    manager().parseBossKillDropList(boss, convert(msg.top_list()), convert(msg.list()));
}
