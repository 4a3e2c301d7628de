/*
 * Carries a skill request from the event to the network packet. useSkill filters the request and
 * stores skill and target in FightManager, then step makes one pass over them: it settles the
 * skill, the target and the range, and either casts, walks closer, dismounts or gives up. There is
 * no loop timer; a walk or a dismount comes back through useSkill, so the checks run again from
 * the top. Creatures are remembered by client id and looked up anew, because they may vanish
 * between passes. playRoleAttack runs the animation and sendSkillCMD sends the packet when it
 * ends.
 */
#include "game/fight/FightController.h"

#include <cmath>
#include <string>

#include "FightProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/global/Game.h"
#include "core/utils/LanguageUtil.h"
#include "game/role/BattleCamp.h"
#include "game/cool/CoolManager.h"
#include "game/debug/model/DebugManager.h"
#include "game/effect/FightEffectManager.h"
#include "game/fight/FightDirectRequests.h"
#include "game/fight/FightPacketHandlers.h"
#include "game/fight/TargetController.h"
#include "game/fight/model/CounterAttackManager.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/players/FightPlayerUtil.h"
#include "game/fight/utils/DamageCounter.h"
#include "game/fight/utils/FightUtil.h"
#include "game/message/Message.h"
#include "game/move/MoveUtil.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/AutoFightManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/GridConsts.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingUtil.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/MoveConst.h"
#include "game/scene/PathFinder.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/skill/SkillConst.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/FightSkillVo.h"
#include "game/skill/model/vo/ShortCutVo.h"
#include "game/skill/model/vo/SkillBaseVo.h"

namespace {

// World points go out rounded down to whole units.
int32_t wire(double v) { return static_cast<int32_t>(std::floor(v)); }

// Height is left out: the points (0, 5, 0) and (3, 0, 4) are 5 apart.
double flatDistance(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The unit vector from `from` towards `to` on the ground; a zero one (the two points on one
// spot) falls back to the facing, then to +z, so no NaN reaches the area filter or the packet.
engine::Vector3 flatDirection(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& facing) {
    const double dx = to.x - from.x;
    const double dz = to.z - from.z;
    const double len = std::hypot(dx, dz);
    // Also false for NaN. From (0, 0) to (3, 4) the length is 5 and the result is (0.6, 0, 0.8).
    if (len > 0 && std::isfinite(len)) {
        return {dx / len, 0, dz / len};
    }
    const double fl = std::hypot(facing.x, facing.z);
    if (fl > 0 && std::isfinite(fl)) {
        return {facing.x / fl, 0, facing.z / fl};
    }
    return {0, 0, 1};
}

} // namespace

FightController::FightController(AppContext& ctx)
    : Controller(ctx), mPackets(std::make_unique<FightPacketHandlers>(ctx, *this)),
      mRequests(std::make_unique<FightDirectRequests>(ctx, *this, *this)) {}

// The lists go before the helpers their handlers belong to.
FightController::~FightController() {
    // Stopped here by hand because members are destroyed only after this body, and by then no
    // event may reach mRequests or mPackets.
    stopAllEventListener();
    stopAllMsgListener();
}

int64_t FightController::now() const { return ctx().game().getTimer(); }

// May be null, which is why step, playRoleAttack and sendSkillCMD test the result before using it.
Livething* FightController::role() const { return ctx().modules().get<SceneManager>().getRole(); }

void FightController::toast(int64_t languageId) const {
    ctx().modules().get<Message>().show(LanguageUtil::getLanguage(languageId));
}

// ---- listeners

void FightController::listNotification() {
    // Only the scene events and the weapon listener are set up here; the fight events and packet
    // handlers wait for the first scene entry.
    addGlobalEventHandler<&FightController::onEnterSceneSuccessHandler>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&FightController::onLeaveSceneHandler>(Event::LEAVE_SCENE);
    listenRoleRecord();
}

void FightController::listenRoleRecord() {
    RoleBaseVo& record = ctx().modules().get<RoleManager>().getRoleBaseVo();
    // The list is filled once and afterwards restarted on the current record, so a game restart
    // does not add the handler twice.
    if (mRoleList.empty()) {
        mRoleList.addEvent<&FightController::onShowWeaponChangeHandler>(record, LivethingVoEvent::SHOW_WEAPON_CHANGE,
                                                                        this);
    } else {
        mRoleList.startAll(record);
    }
}

void FightController::registerSceneListeners() {
    // Runs once, on the first scene entry. Some events go straight to mRequests, which must
    // therefore live as long as the list can fire.
    registerEventListener<&FightDirectRequests::onRandomSelectNewTargetHandler>(Event::RANDOM_SELECT_NEW_TARGET,
                                                                                mRequests.get());
    registerEventListener<&FightController::onUseSkillHandler>(Event::USE_SKILL);
    registerEventListener<&FightDirectRequests::onSummonBossUseSkillHandler>(Event::SUMMO_BOSS_USE_SKILL,
                                                                             mRequests.get());
    registerEventListener<&FightDirectRequests::onSendUseSkillHandler>(Event::SEND_USE_SKILL, mRequests.get());
    registerEventListener<&FightDirectRequests::onSendSkillOnlySkillIdHandler>(Event::SEND_USE_SKILL_ONLY_SKILL_ID,
                                                                               mRequests.get());
    registerEventListener<&FightDirectRequests::onInteractiveThingHandler>(Event::INTERACTIVE_THING, mRequests.get());
    registerEventListener<&FightController::onStopFightHandler>(Event::STOP_FIGHT);
    registerEventListener<&FightController::onRoleDeadHandler>(Event::ROLE_DEAD);
    registerEventListener<&FightDirectRequests::onCancelSingleSkillHandler>(Event::CANCEL_SINGLE_SKILL,
                                                                            mRequests.get());
    mPackets->registerAll();
}

void FightController::onEnterSceneSuccessHandler() {
    // An empty list means nothing has been registered yet. Later entries restart the stored
    // listeners instead of adding them a second time.
    if (eventList().empty()) {
        registerSceneListeners();
        return;
    }
    // Stops and clears first, so entering a scene without a preceding leave event still begins
    // from a stopped state.
    onLeaveSceneHandler();
    startAllMsgListener();
    startAllEventListener();
}

void FightController::onLeaveSceneHandler() {
    // The listeners are stopped before the fight state is cleared. onEnterSceneSuccessHandler
    // counts on the lists keeping their entries so that it can start them again.
    stopAllEventListener();
    stopAllMsgListener();
    stopFight();
    clearPresentations();
}

void FightController::clearPresentations() {
    ModulesDefine& m = ctx().modules();
    m.get<FightEffectManager>().clearAllEffect();
    m.get<FightManager>().clearShakeScreenSkillCache();
    m.get<FightManager>().clearAttackIngAndHitIngPlayer();
    m.get<DamageCounter>().stopCalc();
}

void FightController::onGameRestartedHandler() {
    stopFight();
    clearPresentations();
    // The normal skill ids are dropped here and on a change of the shown weapon, so they are not
    // carried over from the earlier state.
    ctx().modules().get<FightManager>().clearNoramlSkillIds();
    listenRoleRecord();
}

void FightController::onShowWeaponChangeHandler() { ctx().modules().get<FightManager>().clearNoramlSkillIds(); }

void FightController::onStopFightHandler() { stopFight(); }

void FightController::onRoleDeadHandler() {
    stopFight();
    // Needed besides stopFight, which resets the request but not the record of who is attacking or
    // being hit.
    ctx().modules().get<FightManager>().clearAttackIngAndHitIngPlayer();
}

// ---- the request

void FightController::onUseSkillHandler(const std::optional<Event::UseSkillRecord>& record) {
    const std::optional<int64_t> skillId = record ? std::optional<int64_t>(record->id) : std::nullopt;
    // Messages are shown only for a request that names a skill. An empty record, as the
    // counter-attack loop sends every tick, stays silent and would otherwise repeat its refusals.
    mShowMessage = skillId.has_value();
    const SkillBaseVo* base = skillId ? ctx().modules().get<SkillManager>().getSkillBaseVoByTid(*skillId) : nullptr;
    const bool durative = base && base->getType() == SkillConst::SkillType::Durative;
    FightManager& fight = ctx().modules().get<FightManager>();
    // The same durative skill pressed while it is the last one sent, since sendSkillCMD sets this
    // id. Such a press never casts again: it either ends the skill or only restarts the click
    // clock.
    if (durative && *skillId == fight.getSkillId()) {
        // A repeat sooner than kDurativeRepressMs after the last press only moves mClickTime on,
        // so rapid clicking keeps postponing the stop. The first press after the interval ends the
        // skill.
        if (mClickTime != 0 && now() - mClickTime >= kDurativeRepressMs) {
            stopFight();
            // Clearing the id makes the next press count as a new cast and not as another repeat.
            fight.setSkillId(0);
            mClickTime = 0;
            sendStopDurativeSkill(*skillId);
        } else {
            mClickTime = now();
        }
        return;
    }
    if (durative) {
        mClickTime = now();
    }
    useSkill(skillId, std::nullopt, false);
}

std::optional<int64_t> FightController::takePendingSkill() {
    FightManager& fight = ctx().modules().get<FightManager>();
    const FightManager::CacheSkillData* cached = fight.getCacheSkillData();
    // Entries for other actions, such as the horse or the jump, are left in the cache for useSkill
    // to handle.
    if (!cached || cached->key != FightConsts::SkillCacheKey::Skill) {
        return std::nullopt;
    }
    // Copied out before the clear, because the pointer refers to the entry being cleared. The
    // entry is used up even when its id is 0 or less and nothing is returned.
    const int64_t skillId = cached->skillID;
    fight.clearCacheSkillData(FightConsts::SkillCacheKey::Skill);
    return skillId > 0 ? std::optional<int64_t>(skillId) : std::nullopt;
}

void FightController::sendStopDurativeSkill(int64_t skillId) {
    FightProtocol::CS_FIGHT_STOP_DURATIVE_SKILL msg;
    msg.set_skill_id(skillId);
    sendNetMsg(msg);
}

void FightController::useSkill(std::optional<int64_t> skillId, std::optional<int64_t> targetClientId, bool lock) {
    ModulesDefine& m = ctx().modules();
    FightManager& fight = m.get<FightManager>();
    SkillManager& skills = m.get<SkillManager>();
    // A refused request is not always lost: with attack lock on, a skill that is not a normal one
    // is cached, and takePendingSkill hands it to a later pass. Normal skills are simply dropped.
    if (!checkAndTip(skillId)) {
        if (m.get<RoleManager>().getIsLockAttack() && skillId && *skillId > 0 && !skills.isNormalSkill(*skillId)) {
            fight.setCacheSkillData(FightConsts::SkillCacheKey::Skill, *skillId);
        }
        return;
    }
    // Under auto-battle a cached action goes ahead of the cast, and the request that triggered it
    // is given up for this round.
    if (m.get<AutoFightManager>().getIsAutoFight()) {
        if (const FightManager::CacheSkillData* cached = fight.getCacheSkillData()) {
            switch (cached->key) {
            case FightConsts::SkillCacheKey::Horse:
                dispatchGlobalEvent(Event::PET_REQUEST_RIDE, std::optional<Event::RideRequest>());
                fight.clearCacheSkillData(FightConsts::SkillCacheKey::Horse);
                return;
            case FightConsts::SkillCacheKey::Jump:
                // In the whirlwind state the jump is skipped and the cast goes on. The jump entry
                // is not cleared in either case here.
                if (!m.get<RoleManager>().getRoleBaseVo().isWhirlWindState()) {
                    dispatchGlobalEvent(Event::REQUEST_USE_CACHE_ENTER_JUMP);
                    return;
                }
                break;
            case FightConsts::SkillCacheKey::GodArmorTake:
                // Cleared before the request goes out, so the same entry is not taken up again by
                // the next call.
                fight.clearCacheSkillData(FightConsts::SkillCacheKey::GodArmorTake);
                mRequests->onSendSkillOnlySkillId({SkillConst::SKILL_ID_GOD_ARMOR_TAKE, std::nullopt});
                return;
            case FightConsts::SkillCacheKey::GodShield:
                fight.clearCacheSkillData(FightConsts::SkillCacheKey::GodShield);
                mRequests->onSendSkillOnlySkillId({SkillConst::SKILL_ID_GOD_SHIELD, std::nullopt});
                return;
            // Left in the cache on purpose: takePendingSkill picks it up below or in step when no
            // skill was named.
            case FightConsts::SkillCacheKey::Skill: break;
            }
        }
    }
    // The previous target is forgotten first. If none of the branches below accepts one, step
    // starts without a target instead of with a stale one.
    fight.setTargetClientID(std::nullopt);
    SceneManager& scene = m.get<SceneManager>();
    const FightUtil& util = m.get<FightUtil>();
    if (Livething* target = scene.getSelectTarget()) {
        // A named skill wins, then a cached one, then the one FightUtil picks for this target. The
        // choice stands even if the target is dropped just below.
        if (!skillId) {
            skillId = takePendingSkill();
            if (!skillId) {
                skillId = util.getSkillIdByTarget(target);
            }
        }
        if (util.needToCancelTarget(target)) {
            scene.setSelectTarget(nullptr);
            target = nullptr;
        }
        // A light door that cannot be hit ends the request before a skill is queued; the message
        // is held back for Camp_4.
        if (target && target->isMonster() && target->getVo().isLightDoor() && !target->getVo().getCanHit()) {
            if (m.get<RoleManager>().getRoleBaseVo().getBattleCamp() != BattleCamp::Camp_4) {
                toast(20043);
            }
            return;
        }
        // Only an attackable target is recorded. A selected creature that fails stays selected,
        // but step begins without it and finalAttackTarget may search for another.
        if (target && util.checkIsTargetCanAttack(target, skillId.value_or(0), false, true)) {
            fight.setTargetClientID(target->getClientID());
        }
    } else if (targetClientId) {
        // Reached only when nothing is selected, so the player's own selection takes precedence
        // over the id passed back by a walk or a dismount.
        if (Livething* target = scene.getLivethingByClientID(*targetClientId)) {
            autoSelectTarget(target, true, lock);
        }
    }
    // Has to be stored before startFight, whose step reads it immediately.
    fight.setWaitUseSkillId(skillId);
    startFight();
}

bool FightController::checkAndTip(std::optional<int64_t> skillId) {
    ModulesDefine& m = ctx().modules();
    const int64_t id = skillId.value_or(0);
    // Id 0 stands for no skill chosen yet and skips the cooldown test. Cooling down is the one
    // refusal here that also ends the current fight; the others leave it as it is.
    if (id != 0 && m.get<CoolManager>().isCoolSkill(id)) {
        stopFight();
        return false;
    }
    if (!m.get<RoleManager>().getCanUseSkill(id)) {
        return false;
    }
    if (!m.get<FightManager>().checkCanEnterAttackProcess(mShowMessage)) {
        return false;
    }
    // A skill without a shortcut entry passes without the lock and repeat tests. step repeats the
    // second test, because the final skill may differ from the requested one.
    if (const ShortCutVo* shortcut = m.get<SkillManager>().getShortCutVoById(id)) {
        if (shortcut->getIsLock()) {
            return false;
        }
        if (m.get<FightUtil>().checkRepeatClickSkillId(id)) {
            return false;
        }
    }
    return true;
}

void FightController::startFight() {
    // Set before the pass, since stopFight clears the stored request only while this flag is on
    // and step may call it at once.
    ctx().modules().get<FightManager>().setIsFighting(true);
    step();
}

void FightController::stopFight() {
    mShowMessage = false;
    FightManager& fight = ctx().modules().get<FightManager>();
    // The stored request is cleared only if a fight was on, while the message flag and the
    // approach target are reset regardless. With no approach target, needToRevisePos is true and a
    // moving role may start a new pass.
    if (fight.getIsFighting()) {
        fight.cleanWaitUseSkillId();
        fight.setIsFighting(false);
        fight.setMoveTargetPos(std::nullopt);
        fight.setAttackTargetPos(std::nullopt);
        fight.setTargetClientID(std::nullopt);
    }
    mCurTargetClientID.reset();
}

void FightController::autoSelectTarget(Livething* target, bool ignoreEvent, bool lock) {
    // Sets the fight target and the scene selection together so that they do not drift apart; null
    // clears both.
    ctx().modules().get<FightManager>().setTargetClientID(target ? std::optional<int64_t>(target->getClientID())
                                                                 : std::nullopt);
    ctx().modules().get<SceneManager>().setSelectTarget(target, ignoreEvent, lock);
}

// ---- one pass

void FightController::step() {
    if (!stepIsCanContinue()) {
        return;
    }
    ModulesDefine& m = ctx().modules();
    FightManager& fight = m.get<FightManager>();
    SceneManager& scene = m.get<SceneManager>();
    const FightUtil& util = m.get<FightUtil>();
    // The id may belong to a creature that has left the scene. The pass then goes on without a
    // target and may search for a new one.
    Livething* target = fight.getTargetClientID() ? scene.getLivethingByClientID(*fight.getTargetClientID()) : nullptr;
    if (target && target->isDead()) {
        stopFight();
        m.get<DamageCounter>().stopCalc();
        return;
    }
    std::optional<int64_t> skillId = fight.getWaitUseSkillId();
    // An absent skill and id 0 are treated alike. The order is the waiting skill, the cached one,
    // the target's own, and reviseDefaultSkill has the last word even on an id that was found.
    if (!skillId || *skillId == 0) {
        if (std::optional<int64_t> pending = takePendingSkill()) {
            skillId = pending;
        }
    }
    if ((!skillId || *skillId == 0) && target) {
        skillId = util.getSkillIdByTarget(target);
    }
    skillId = fight.reviseDefaultSkill(skillId);
    if (!skillId || *skillId == 0) {
        stopFight();
        return;
    }
    if (util.checkRepeatClickSkillId(*skillId)) {
        stopFight();
        return;
    }
    const SkillBaseVo* base = m.get<SkillManager>().getSkillBaseVoByTid(*skillId);
    if (!base) {
        stopFight();
        return;
    }
    // Taken before the target is settled. A true value still holds afterwards, because
    // finalAttackTarget returns a locked target unchanged.
    const bool lock = getTargetIsLock(target);
    target = finalAttackTarget(target, lock, *base);
    // Tested only after the search, so the message appears when neither the request nor the search
    // yielded a target.
    if (base->getNeedTargetType() == SkillConst::NeedTargetType::Need && !target) {
        toast(257);
        stopFight();
        return;
    }
    // In a camp war, friendly skills are refused on a player whose make-up id is above 0.
    if (target && target->isPlayer() && target->getVo().getMakeUpID() > 0 && base->isFriendSkill() &&
        m.get<SceneTypeManager>().isInScene(SceneConst::SceneType::CampWar)) {
        toast(20100);
        return;
    }
    // The target can still be null here, for an enemy skill that does not insist on one.
    if (base->isEnemySkill() && !util.checkIsTargetCanAttack(target, *skillId, false, true)) {
        stopFight();
        return;
    }
    const bool autoFight = m.get<AutoFightManager>().getIsAutoFight();
    const bool counter = m.get<CounterAttackManager>().getIsCounterattackIng();
    Livething* own = role();
    if (!own) {
        return;
    }
    // Skills that need no approach skip the range step in a manual fight. Auto-battle and
    // counter-attack always check it when there is a target.
    if (target && (base->needToMoveTarget() || autoFight || counter)) {
        bool check = autoFight || counter;
        // In a manual fight the target must be locked or within the nearest range before the role
        // is sent walking. A skill usable on the move also needs the scout sector test to pass;
        // otherwise it is cast from where the role stands.
        if (!check && (lock || util.isInNearsetRange(own, *skillId, target))) {
            check = !base->getMoveAble() ||
                    util.sectorRangeHasSceneObject(own, SkillConst::SCOUT_ANGLE,
                                                   util.getSkillCheckRange(*skillId, false), target);
        }
        if (check) {
            const RangeResult range = checkDistanceAndMove(*base, *target);
            // The pass ends here and the cast is left to onArriveAttackPos, which goes through
            // useSkill again.
            if (range == RangeResult::Walking) {
                dispatchGlobalEvent(Event::ROLE_READY_TO_ATT_TARGET, *skillId, target->getID(),
                                    target->getVo().getType());
                return;
            }
            if (range == RangeResult::Dismounting) {
                return;
            }
        }
    }
    // Comes after the range step, so an approach can already begin while casting itself is still
    // barred.
    if (!fight.checkCanAttack(mShowMessage)) {
        return;
    }
    const engine::Vector3 rolePos = own->getPosition();
    // Without a target there is nothing to aim at, so the role's pending turn direction is used.
    const engine::Vector3 dir =
        target ? flatDirection(rolePos, target->getPosition(), own->getDirection()) : own->getNeedToTrunDir();
    const engine::Vector3 targetPos = util.getRoleAttackTargetPos(*skillId, *own, dir, 1.0, target);
    const engine::Vector3 movePos = util.getRoleMoveTargetPos(*skillId, *own, dir, 1.0, target, true);
    // Such a monster replaces the chosen skill with its own special one, sent directly without the
    // attack animation.
    if (target && target->isMonster() && target->getVo().getSpecialSkillID() != 0) {
        const int64_t special = target->getVo().getSpecialSkillID();
        // Not covered by the test at the top of the pass, since finalAttackTarget may have brought
        // in another creature since.
        if (target->isDead()) {
            return;
        }
        if (util.checkRepeatClickSkillId(special)) {
            stopFight();
            return;
        }
        RoleProxy& proxy = m.get<RoleProxy>();
        if (proxy.getIsMoving()) {
            proxy.stopMove();
        }
        sendSkillCMD(special, target, targetPos, movePos);
        // Called here because this path has no animation callback to end the fight.
        stopFight();
        return;
    }
    playRoleAttack(*skillId, target, targetPos, movePos);
}

bool FightController::stepIsCanContinue() {
    ModulesDefine& m = ctx().modules();
    if (m.get<RoleManager>().getRoleBaseVo().isDead()) {
        stopFight();
        m.get<DamageCounter>().stopCalc();
        return false;
    }
    // While the role walks, a new pass is allowed only if the approach should be rethought;
    // otherwise each request would restart the walk.
    if (m.get<RoleProxy>().getIsMoving() && !needToRevisePos()) {
        return false;
    }
    return m.get<FightManager>().checkCanEnterAttackProcess(false);
}

bool FightController::needToRevisePos() const {
    // No approach is under way, so the movement comes from elsewhere and does not hold up the
    // attack.
    if (!mCurTargetClientID) {
        return true;
    }
    const Livething* target = ctx().modules().get<SceneManager>().getLivethingByClientID(*mCurTargetClientID);
    if (!target) {
        return false;
    }
    // The target has strayed too far from where it stood when the walk began, so the destination
    // is out of date.
    if (mCurTargetPos && flatDistance(target->getPosition(), *mCurTargetPos) > kRevisePosDistance) {
        return true;
    }
    // The target did not stray, so the walk is cut short only if the role is already within reach.
    return checkAttackDis(ctx().modules().get<RoleProxy>().getPosition3D(), target->getPosition(), mCheckDis);
}

// ---- lock and final target

bool FightController::getTargetIsLock(Livething* target) const {
    if (!target) {
        return false;
    }
    SceneManager& scene = ctx().modules().get<SceneManager>();
    if (target == scene.getSelectTarget() && scene.getTargetIsLock()) {
        return true;
    }
    // In both automatic modes any target counts as locked, which keeps finalAttackTarget from
    // swapping it.
    if (ctx().modules().get<AutoFightManager>().getIsAutoFight() ||
        ctx().modules().get<CounterAttackManager>().getIsCounterattackIng()) {
        return true;
    }
    return target->isFightTargetLock();
}

Livething* FightController::finalAttackTarget(Livething* target, bool lock, const SkillBaseVo& skill) {
    // From here on the target is either missing or unlocked and may be replaced.
    if (target && lock) {
        return target;
    }
    ModulesDefine& m = ctx().modules();
    TargetController& targets = m.get<TargetController>();
    const FightUtil& util = m.get<FightUtil>();
    const int64_t skillId = skill.getTid();
    Livething* result = target;
    if (m.get<AutoFightManager>().getIsAutoFight() && skill.isEnemySkill()) {
        // Auto-battle searches only when it has no target, so an existing one is kept.
        if (!target) {
            result =
                targets.getTarget(nullptr, skillId, util.getSkillCheckRange(skillId, false), SkillConst::SCOUT_ANGLE)
                    .first;
        }
    } else if (skill.needToSearchTarget()) {
        // A skill that cannot be used on the move takes the nearest target, even over the one
        // passed in, and the result may be null. The other kind searches only if the scout sector
        // test passes, and otherwise keeps its target.
        if (!skill.getMoveAble()) {
            result = targets.getNearestTarget(nullptr, skillId);
        } else if (util.sectorRangeHasSceneObject(nullptr, SkillConst::SCOUT_ANGLE,
                                                  util.getSkillCheckRange(skillId, false), target)) {
            result =
                targets.getTarget(nullptr, skillId, util.getSkillCheckRange(skillId, false), SkillConst::SCOUT_ANGLE)
                    .first;
        }
    }
    const std::optional<int64_t> fightTarget = m.get<FightManager>().getTargetClientID();
    // Selects only when the result differs from the recorded fight target, so that repeated passes
    // do not raise the selection again.
    if (result && (!fightTarget || *fightTarget != result->getClientID())) {
        autoSelectTarget(result, false, false);
    }
    return result;
}

// ---- range

FightController::RangeResult FightController::checkDistanceAndMove(const SkillBaseVo& skill, Livething& target) {
    clearApproach();
    ModulesDefine& m = ctx().modules();
    RoleManager& roles = m.get<RoleManager>();
    const RoleBaseVo& own = roles.getRoleBaseVo();
    const double r = own.getBodyRadius();
    // A scale of 0 is read as 1, which avoids dividing by zero in the next step.
    const double s = own.getModelScale() != 0 ? own.getModelScale() : 1.0;
    // Reach in whole grid cells, rounded down; r - r/s adds the radius gained by scaling. With a
    // grid length of 1, distance 5, volume 1, radius 1 and scale 2 this is 5 + 1 - 1 + 0.5 = 5.5,
    // so 5 cells. At scale 1 the last term is 0.
    const double cells = std::floor((skill.getDistance() + target.getVolume() - GridConsts::GridLength + (r - r / s)) /
                                    GridConsts::GridLength);
    mCheckDis = cells * GridConsts::GridLength;
    const engine::Vector3 rolePos = m.get<RoleProxy>().getPosition3D();
    const bool inReach = checkAttackDis(rolePos, target.getPosition(), mCheckDis);
    // A flying role is never reported as in range: it asks to land if the spot allows it, then
    // falls through to the approach below and the pass ends as Walking.
    if (inReach && own.getIsFlying()) {
        if (LivethingUtil::checkHasFlyDownRange(ctx(), target.getPosition())) {
            Event::FlyStateRequest exit;
            exit.state = LivethingConst::FlyState::Exit;
            exit.checkCd = true;
            dispatchGlobalEvent(Event::REQUEST_CHANGE_FLY_STATE, exit);
        }
    } else if (inReach) {
        // The skill must be cast on foot. Dismounting is returned even if getting down is not
        // allowed right now, so the cast does not go ahead from the saddle.
        if (skill.getHorseState() == SkillConst::HorseState::Down && own.isUpHorse()) {
            if (roles.getCanUpOrDownHorse(false)) {
                dispatchGlobalEvent(Event::PET_REQUEST_RIDE,
                                    std::optional<Event::RideRequest>(Event::RideRequest{false}));
                // Outside auto-battle the request is repeated once the dismount is complete. Only
                // ids are captured, and the lifetime token is tested before self is touched.
                if (!m.get<AutoFightManager>().getIsAutoFight()) {
                    const int64_t skillId = skill.getTid();
                    const int64_t targetId = target.getClientID();
                    m.get<FightManager>().setJumpDownHorseCompleteFun(
                        [life = lifetimeToken(), self = this, skillId, targetId] {
                            if (!life.expired()) {
                                self->useSkill(skillId, targetId, false);
                            }
                        });
                }
            }
            return RangeResult::Dismounting;
        }
        return RangeResult::InRange;
    }
    // Filled in before moveToAttackPos, which reads the target id. needToRevisePos later compares
    // against the position noted here.
    mCurTargetClientID = target.getClientID();
    mCurTargetPos = target.getPosition();
    mCurSkillID = skill.getTid();
    moveToAttackPos();
    return RangeResult::Walking;
}

bool FightController::checkAttackDis(const engine::Vector3& rolePos, const engine::Vector3& targetPos,
                                     double attackDis) const {
    // Rounded down, so a distance of 5.9 still counts for a reach of 5, while 6.0 does not. The
    // straight line on the collision layer is tested only when the distance fits.
    if (std::floor(flatDistance(rolePos, targetPos)) > attackDis) {
        return false;
    }
    return ctx().modules().get<PathFinder>().isCanStraightLine(rolePos, targetPos, GridConsts::Layers::SkillCollision);
}

void FightController::clearApproach() {
    mCurTargetClientID.reset();
    mCurTargetPos.reset();
    mCurSkillID = 0;
}

void FightController::moveToAttackPos() {
    if (!mCurTargetClientID) {
        return;
    }
    ModulesDefine& m = ctx().modules();
    const Livething* target = m.get<SceneManager>().getLivethingByClientID(*mCurTargetClientID);
    if (!target) {
        return;
    }
    const engine::Vector3 rolePos = m.get<RoleProxy>().getPosition3D();
    // Aims one cell inside the reach, so the role does not stop right on the edge of it.
    const engine::Vector3 point =
        m.get<PathFinder>().getAttackMovePoint2(rolePos, target->getPosition(), mCheckDis - GridConsts::GridLength);
    // The landing request carries the destination, unlike the one in checkDistanceAndMove, which
    // is sent when the role is already in reach.
    if (m.get<RoleManager>().getRoleBaseVo().getIsFlying() && LivethingUtil::checkHasFlyDownRange(ctx(), point)) {
        Event::FlyStateRequest exit;
        exit.state = LivethingConst::FlyState::Exit;
        exit.checkCd = true;
        exit.pos = point;
        dispatchGlobalEvent(Event::REQUEST_CHANGE_FLY_STATE, exit);
    }
    // A destination less than one unit away rounds to 0 and starts no walk, so no arrival callback
    // comes either.
    if (std::floor(flatDistance(rolePos, point)) > 0) {
        const int64_t targetId = *mCurTargetClientID;
        MoveUtil::roleMoveTo(
            ctx(), point, 0, MoveConst::MoveType::Move,
            [targetId](FightController& self) { self.onArriveAttackPos(targetId); }, this);
    }
}

void FightController::onArriveAttackPos(int64_t targetClientId) {
    ModulesDefine& m = ctx().modules();
    const Livething* target = m.get<SceneManager>().getLivethingByClientID(targetClientId);
    // The target may have moved or gone during the walk, so reach is measured again. If it fails,
    // nothing is cast, and clearing the approach below lets the next request plan a new one.
    if (target && checkAttackDis(m.get<RoleProxy>().getPosition3D(), target->getPosition(), mCheckDis)) {
        // Both values are passed by copy, so clearApproach, which can run further down this call,
        // does not change them midway.
        useSkill(mCurSkillID, mCurTargetClientID, true);
    }
    mCurTargetClientID.reset();
}

// ---- the cast

void FightController::playRoleAttack(int64_t skillId, Livething* target, const engine::Vector3& targetPos,
                                     const engine::Vector3& movePos) {
    ModulesDefine& m = ctx().modules();
    RoleManager& roles = m.get<RoleManager>();
    // No skill is cast in the air.
    if (roles.getRoleBaseVo().getIsFlying()) {
        return;
    }
    Livething* own = role();
    const SkillBaseVo* base = m.get<SkillManager>().getSkillBaseVoByTid(skillId);
    if (!own || !base) {
        return;
    }
    RoleProxy& proxy = m.get<RoleProxy>();
    bool fromStop = false;
    // Stops the role only for skills that require it. fromStop tells the animation player that the
    // role was halted just now.
    if (proxy.getIsMoving() && base->getNeedStopMove()) {
        proxy.stopMove();
        fromStop = true;
    }
    // The lock time depends on whether the role is mounted. Attacks are locked for any time above
    // 0, movement only for skills that also demand standing still.
    const int64_t lockTime = base->getLockTime(own->isUpHorse());
    if (lockTime > 0) {
        if (base->getNeedStopMove()) {
            roles.lockMove(lockTime);
        }
        roles.lockAttack(lockTime);
    }
    // Normal skills start their cooldown here, at the beginning of the swing; the others get their
    // last use time in sendSkillCMD.
    if (m.get<SkillManager>().isNormalSkill(skillId)) {
        m.get<CoolManager>().coolSkill(skillId);
    }
    // The target travels as its client id and is looked up again when the turn ends.
    const std::optional<int64_t> targetId = target ? std::optional<int64_t>(target->getClientID()) : std::nullopt;
    // Aim and move points are captured by value, so the packet carries those from the start of the
    // swing even if the target moves meanwhile. The token is checked first because the controller
    // may be gone by then.
    auto turnEnd = [life = lifetimeToken(), self = this, skillId, targetId, targetPos, movePos] {
        if (life.expired()) {
            return;
        }
        Livething* t = targetId ? self->ctx().modules().get<SceneManager>().getLivethingByClientID(*targetId) : nullptr;
        self->sendSkillCMD(skillId, t, targetPos, movePos);
        self->stopFight();
    };
    // On a false return the callback is run here, so the packet still goes out and the fight still
    // ends.
    if (!m.get<FightPlayerUtil>().playRoleAttack(*own, target, skillId, targetPos, movePos, fromStop, turnEnd)) {
        turnEnd();
    }
}

void FightController::sendSkillCMD(int64_t skillId, Livething* target, std::optional<engine::Vector3> targetPos,
                                   std::optional<engine::Vector3> movePos) {
    // The cast settles the approach, so its target, position and skill are dropped before anything
    // is sent.
    clearApproach();
    ModulesDefine& m = ctx().modules();
    // onUseSkillHandler compares against this id to recognise a repeated press of a durative
    // skill.
    m.get<FightManager>().setSkillId(skillId);
    Livething* own = role();
    if (!own) {
        return;
    }
    RoleProxy& proxy = m.get<RoleProxy>();
    const engine::Vector3 rolePos = proxy.getPosition3D();
    // Without an aim point the skill goes one grid length ahead of the role. Without a move point
    // the role stays where it is.
    if (!targetPos) {
        const engine::Vector3 facing = proxy.getDirection();
        targetPos = rolePos + facing * GridConsts::GridLength;
    }
    if (!movePos) {
        movePos = rolePos;
    }
    // Worked out afresh from where the role stands now, since it may have moved after the aim
    // point was fixed. The target list is built with this direction.
    const engine::Vector3 dir = flatDirection(rolePos, *targetPos, proxy.getDirection());
    const std::vector<TargetController::TargetEntry> list =
        m.get<TargetController>().getTargetList(skillId, *own, dir, target, *targetPos);

    SkillManager& skills = m.get<SkillManager>();
    SkillBaseVo* base = skills.getSkillBaseVoByTid(skillId);
    // The text is put together only when a DebugManager is found; otherwise the work is skipped.
    if (DebugManager* debug = DebugManager::find(ctx())) {
        const FightSkillVo* fightVo = skills.getFightSkillVo(skillId, true);
        std::string text = "skill " + std::to_string(skillId) + " " + (base ? base->getName() : std::string()) +
                           " move " + std::to_string(wire(movePos->x)) + "," + std::to_string(wire(movePos->z)) +
                           " aim " + std::to_string(wire(targetPos->x)) + "," + std::to_string(wire(targetPos->z)) +
                           " radius " + std::to_string(fightVo ? fightVo->getRadius() : 0.0);
        SceneManager& scene = m.get<SceneManager>();
        for (size_t i = 0; i < list.size(); ++i) {
            const Livething* t = scene.getLivethingByID(list[i].id, list[i].type);
            text += " [" + std::to_string(i + 1) + "] " + std::to_string(list[i].id) + " dis " +
                    std::to_string(list[i].dis) + " type " + std::to_string(static_cast<int>(list[i].type));
            // A listed creature may no longer be in the scene, and only players add a name.
            if (const auto* player = t ? dynamic_cast<const PlayerLivethingVo*>(&t->getVo()) : nullptr) {
                text += " " + player->getName();
            }
        }
        const engine::Vector3 d = *targetPos - rolePos;
        text += " aimDis " + std::to_string(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
        debug->addLog(DebugManager::DebugLogType::Fight, text);
    }
    // Normal skills are left out because playRoleAttack has already put them on cooldown.
    if (base && !skills.isNormalSkill(skillId)) {
        base->setLastUseTime(now());
    }
    FightProtocol::CS_FIGHT_USE_SKILL msg;
    msg.set_skill_id(skillId);
    // Rounding down differs from a plain cast below zero: -0.5 goes out as -1, not 0.
    msg.set_target_x(wire(targetPos->x));
    msg.set_target_z(wire(targetPos->z));
    msg.set_move_x(wire(movePos->x));
    msg.set_move_z(wire(movePos->z));
    // Each target travels as id and type, in the order getTargetList returned them; an empty list
    // is sent as well.
    for (const TargetController::TargetEntry& e : list) {
        pt::pt_fight_target* t = msg.add_target_list();
        t->set_id(e.id);
        t->set_type(e.type);
    }
    sendNetMsg(msg);
    // Raised after the packet is handed over, so the skill button's effect plays only for a cast
    // that got this far.
    dispatchGlobalEvent(Event::PLAY_MAIN_UI_SKILL_EFFECT, skillId);
    checkNotifiUseTreasureMapSkill(skillId);
}

void FightController::checkNotifiUseTreasureMapSkill(int64_t skillId) {
    // One particular skill has a listener of its own to inform; for other ids nothing happens.
    if (skillId == SkillConst::TREASURE_MAP) {
        dispatchGlobalEvent(Event::NOTIFI_USE_TREASURE_MAP);
    }
}
