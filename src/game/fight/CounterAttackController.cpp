/*
 * Turns a hit on the own role into a repeated request to use a skill, and ends that when the
 * target or the situation no longer allows it. A hit passes the busy check, the target's id and
 * type go into CounterAttackManager, and each tick looks the creature up again from there. Skills
 * are not cast here: a tick raises USE_SKILL and leaves the choice of skill to the listener. The
 * manager's counterattack flag gates new fights; it is switched off on leaving a scene and
 * switched on again after a delay of idling outside auto-battle.
 */
#include "game/fight/CounterAttackController.h"

#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/fight/FightEvents.h"
#include "game/fight/model/CounterAttackManager.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/utils/FightUtil.h"
#include "game/findPath/FindPathManager.h"
#include "game/move/RoleMoveOperateManager.h"
#include "game/npc/NpcInteractiveManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/AutoFightManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/team/FollowController.h"
#include "game/team/TeamFollowController.h"

CounterAttackController::CounterAttackController(AppContext& ctx) : Controller(ctx) {}

CounterAttackController::~CounterAttackController() = default;

void CounterAttackController::listNotification() {
    auto& m = ctx().modules();
    m.get<RoleProxy>().addEventListener<&CounterAttackController::onRoleStateChange>(LivethingVoEvent::STATE_CHANGE,
                                                                                     this);
    m.get<AutoFightManager>().addEventListener<&CounterAttackController::onAutoFightStateChange>(
        AutoFightManager::LocalEvent::AUTO_FIGHT_STATE_CHANGE, this);
    addGlobalEventHandler<&CounterAttackController::onLeaveScene>(Event::LEAVE_SCENE);
    addGlobalEventHandler<&CounterAttackController::onEnterWorldCompServer>(Event::ENTER_WORLD_COMP_SERVER);
    addGlobalEventHandler<&CounterAttackController::onStopCounterattack>(Event::STOP_COUNTERATTACK);
    addGlobalEventHandler<&CounterAttackController::onRoleBeAttack>(Event::ROLE_BE_ATTACK);
    listenRoleRecord();
}

void CounterAttackController::listenRoleRecord() {
    RoleBaseVo& record = ctx().modules().get<RoleManager>().getRoleBaseVo();
    // The first call adds the listener; later calls only restart the existing list on the record
    // RoleManager returns now, so the handler is not added twice.
    if (mRoleList.empty()) {
        mRoleList.addEvent<&CounterAttackController::onMakeUpChange>(record, LivethingVoEvent::MAKE_UP_CHANGE, this);
    } else {
        mRoleList.startAll(record);
    }
}

void CounterAttackController::onGameRestartedHandler() {
    stopFight();
    stopSetCounterTimer();
    listenRoleRecord();
}

void CounterAttackController::onLeaveScene() {
    stopFight();
    stopSetCounterTimer();
    // With the flag off, toCounterAttack refuses new targets until checkReenable's delay runs out
    // or ENTER_WORLD_COMP_SERVER sets it again.
    ctx().modules().get<CounterAttackManager>().setCounterattack(false);
}

void CounterAttackController::onStopCounterattack() {
    stopFight();
    stopSetCounterTimer();
    ctx().modules().get<CounterAttackManager>().setCounterattack(false);
}

void CounterAttackController::onEnterWorldCompServer() {
    ctx().modules().get<CounterAttackManager>().setCounterattack(true);
}

void CounterAttackController::onMakeUpChange() {
    // Only a make-up id above 0 ends the fight; a change back to 0 does nothing here. The
    // counterattack flag keeps its value either way.
    if (ctx().modules().get<RoleManager>().getRoleBaseVo().getMakeUpID() > 0) {
        stopFight();
        stopSetCounterTimer();
    }
}

void CounterAttackController::onRoleStateChange(StateConsts::States) { checkReenable(); }

void CounterAttackController::onAutoFightStateChange() { checkReenable(); }

void CounterAttackController::checkReenable() {
    // Both the role's state event and the auto-fight event lead here, because either one may be
    // the last condition to become true. An early return leaves a delay that is already running
    // alone.
    if (ctx().modules().get<RoleProxy>().getActionState() != StateConsts::States::Idle ||
        ctx().modules().get<AutoFightManager>().getIsAutoFight()) {
        return;
    }
    // Restarts the wait: if the role turns idle again 2 s into a 3 s delay, the full 3 s are
    // counted anew.
    stopSetCounterTimer();
    if (ctx().modules().get<CounterAttackManager>().getCounterattack()) {
        return;
    }
    Timer& timer = ctx().game().timer();
    mSetCounterTimeIndex =
        TimerHandle(timer, timer.delayCallback(
                               mDelay,
                               [](CounterAttackController& c) {
                                   // Drops the handle first, so hasSetCounterTimer reports false
                                   // once the delay has fired. Auto-fight is tested again because
                                   // it may have started during the wait.
                                   c.mSetCounterTimeIndex = TimerHandle();
                                   if (!c.ctx().modules().get<AutoFightManager>().getIsAutoFight()) {
                                       c.ctx().modules().get<CounterAttackManager>().setCounterattack(true);
                                   }
                               },
                               this));
}

void CounterAttackController::stopSetCounterTimer() { mSetCounterTimeIndex.reset(); }

bool CounterAttackController::isBusyElsewhere() const {
    auto& m = ctx().modules();
    const RoleMoveOperateManager& steer = m.get<RoleMoveOperateManager>();
    // Following a player counts as busy only while the role is really moving, whereas team
    // following counts even when it stands still.
    return m.get<FindPathManager>().getIsAutoFindPath() || m.get<AutoFightManager>().getIgnoreAutoFight() ||
           !m.get<FightManager>().checkCanEnterAttackProcess(false) ||
           m.get<NpcInteractiveManager>().getIsInteractiveNpc() ||
           (m.get<FollowController>().getIsFollowing() && m.get<RoleProxy>().getIsMoving()) ||
           m.get<TeamFollowController>().getIsFollowing() || steer.getIsJoystickMove() || steer.getIsClickMove();
}

void CounterAttackController::onRoleBeAttack(int64_t id, LivethingConst::LivethingType type) {
    if (ctx().modules().get<SceneTypeManager>().isInScene(SceneConst::SceneType::AsynOneVsOne)) {
        return;
    }
    // Stored before the busy check, so the prompt's target is recorded even when no counter-attack
    // follows.
    ctx().modules().get<CounterAttackManager>().setCounterAttackTipTarget(id, type);
    if (isBusyElsewhere()) {
        return;
    }
    toCounterAttack(id, type);
}

void CounterAttackController::toCounterAttack(int64_t id, LivethingConst::LivethingType type) {
    auto& m = ctx().modules();
    CounterAttackManager& cam = m.get<CounterAttackManager>();
    if (!m.get<RoleProxy>().hasRole() || !cam.getCounterattack()) {
        return;
    }
    SceneManager& scene = m.get<SceneManager>();
    Livething* attacker = scene.getLivethingByID(id, type);
    const FightUtil& rules = m.get<FightUtil>();
    // The attacker may already have left the scene or lost its data, so both pointers are tested
    // before the hostility rules read them.
    if (!attacker || !attacker->getVoPtr() || !rules.isEnemyThing(&attacker->getVo()) ||
        rules.needToCancelTarget(attacker)) {
        return;
    }
    if (m.get<AutoFightManager>().getIsAutoFight()) {
        const LivethingVo& vo = attacker->getVo();
        // An ordinary monster leaves auto-battle's own choice alone; a boss, an elite or a player
        // goes on to become the selected target.
        if (attacker->isMonster() && !vo.getIsBoss() && !vo.getIsElite()) {
            return;
        }
        cam.setTarget(id, type);
        const auto targetId = cam.getTargetID();
        const auto targetType = cam.getTargetType();
        // The target is read back from the manager, and the selection changes only if id and type
        // are both set and the creature is still in the scene. No loop is started, as auto-battle
        // does the fighting.
        Livething* target = targetId && targetType ? scene.getLivethingByID(*targetId, *targetType) : nullptr;
        if (target && target != scene.getSelectTarget()) {
            scene.setSelectTarget(target);
        }
        return;
    }
    cam.setTarget(id, type);
    startFight();
}

void CounterAttackController::startFight() {
    // Ends a previous loop first, so a second hit retargets the fight without leaving two timers
    // running.
    mFightTimerId.reset();
    ctx().modules().get<CounterAttackManager>().setIsCounterattackIng(true);
    Timer& timer = ctx().game().timer();
    mFightTimerId = TimerHandle(timer, timer.addTimer(
                                           kLoopPeriod, [](CounterAttackController& c) { c.fightStep(); }, this));
    // The first step runs at once instead of after one period. It must come after the handle is
    // stored: the step may call stopFight, which can only end a timer it already holds.
    fightStep();
}

void CounterAttackController::fightStep() {
    auto& m = ctx().modules();
    CounterAttackManager& cam = m.get<CounterAttackManager>();
    SceneManager& scene = m.get<SceneManager>();
    const auto id = cam.getTargetID();
    const auto type = cam.getTargetType();
    // Looked up by id on each tick, so no pointer to a creature is kept between ticks.
    Livething* target = id && type ? scene.getLivethingByID(*id, *type) : nullptr;
    if (!target || !target->getVoPtr() || !target->isActived() || target->isDead() ||
        !m.get<FightUtil>().isEnemyThing(&target->getVo())) {
        stopFight();
        return;
    }
    // A narrower test than isBusyElsewhere: joystick or click movement and following keep a new
    // fight from starting but do not end a running one.
    if (m.get<NpcInteractiveManager>().getIsInteractiveNpc() || m.get<FindPathManager>().getIsAutoFindPath() ||
        m.get<AutoFightManager>().getIgnoreAutoFight()) {
        stopFight();
        return;
    }
    if (scene.getSelectTarget() != target) {
        scene.setSelectTarget(target, false, true);
    }
    // The empty record names no skill, so FightController picks one and keeps its refusal messages
    // off.
    if (m.get<FightManager>().checkCanSendUseSkill()) {
        dispatchGlobalEvent(Event::USE_SKILL, std::optional<Event::UseSkillRecord>());
    }
}

void CounterAttackController::stopFight() {
    // Needs no running fight, so the exits call it without asking. It can also run inside the
    // timer's own callback, through fightStep.
    mFightTimerId.reset();
    CounterAttackManager& cam = ctx().modules().get<CounterAttackManager>();
    cam.setIsCounterattackIng(false);
    cam.clearTarget();
}
