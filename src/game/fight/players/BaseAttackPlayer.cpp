/*
 * Plays the caster's side of a skill as a chain: `setData` stores the cast, `play` corrects the
 * position, `turnToDir` faces the aim, and `turnEndCallBack` shows action and effect and schedules
 * the reset. Each step looks the caster up again through its handle, as it may have left the scene
 * in between. The play number ties waiting callbacks to one cast: raising it makes the older ones
 * do nothing. A player that has reset needs `setData` before the next `play`, because `mHasReset`
 * is cleared there.
 */
#include "game/fight/players/BaseAttackPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/effect/FightEffect.h"
#include "game/effect/FightEffectManager.h"
#include "game/effect/vo/SkillEffectRequestVo.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/utils/DamageCounter.h"
#include "game/move/MoveUtil.h"
#include "game/pet/PetConst.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/pet/model/vo/PetBaseVo.h"
#include "game/scene/GridConsts.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/MoveConst.h"
#include "game/scene/SceneUtil.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/skill/SkillConst.h"
#include "game/skill/model/SkillManager.h"

using engine::Vector3;

namespace {

// Height is left out, so a slope between two points does not count as distance.
double baseAttackPlayerFlatDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// On the ground plane, of length 1; zero for a vector without length there.
Vector3 flatUnit(const Vector3& v) {
    const double len = std::hypot(v.x, v.z);
    return len > 0 ? Vector3{v.x / len, 0, v.z / len} : Vector3{0, 0, 0};
}

bool isZero(const Vector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// Degrees between the two directions on the ground plane, 0 to 180; 0 when either has no
// length there.
double flatAngle(const Vector3& a, const Vector3& b) {
    const Vector3 u = flatUnit(a);
    const Vector3 v = flatUnit(b);
    if (isZero(u) || isZero(v)) {
        return 0;
    }
    // Rounding can push the product of two unit vectors just past 1, where `acos` would give
    // not-a-number.
    const double c = std::clamp(u.x * v.x + u.z * v.z, -1.0, 1.0);
    return std::acos(c) * 180.0 / std::numbers::pi;
}

} // namespace

BaseAttackPlayer::BaseAttackPlayer(AppContext& ctx) : FightPlayer(ctx) {}

BaseAttackPlayer::~BaseAttackPlayer() = default;

void BaseAttackPlayer::applySettings(const AttackSettings& s) {
    mEffectId = s.effectId.value_or(mEffectId);
    mEffectUpId = s.effectUpId.value_or(mEffectUpId);
    mIsEffectAttachRoot = s.isEffectAttachRoot.value_or(mIsEffectAttachRoot);
    mResetTime = s.resetTime.value_or(mResetTime);
    mAsyncPlay = s.asyncPlay.value_or(mAsyncPlay);
}

void BaseAttackPlayer::setData(std::optional<int64_t> weaponModelId, Livething* attacker, Livething* target,
                               const Vector3& skillPos, const Vector3& movePos, const Vector3& attackerPos,
                               bool isMoveToIdle, TurnEndCallBack turnEndCallBack) {
    // Raising the number cuts off callbacks of the previous cast. The two flags are cleared before
    // the caster is checked, because `reset` returns at once while `mHasReset` is set and the
    // player would not get back to its pool.
    nextPlayNumber();
    mHasReset = false;
    FightPlayer::setInvalid(false);
    if (!attacker) {
        reset();
        return;
    }
    mWeaponModelId = weaponModelId;
    mAttacker = LivethingHandle(ctx(), attacker);
    mTarget = LivethingHandle(ctx(), target);
    mSkillPos = skillPos;
    mAttackerPos = attackerPos;
    mLastUseTime = ctx().game().getTimer();
    mMovePos = movePos;
    // The height given by the caller is replaced by the scene's height at that ground point.
    mMovePos.y = SceneUtil::getSceneHeight(ctx(), movePos.x, movePos.z);
    mIsMoveToIdle = isMoveToIdle;
    mTurnEndCallBack = std::move(turnEndCallBack);
}

void BaseAttackPlayer::play() {
    nextPlayNumber();
    // Requested before the walk and the turn, so the request is already registered when
    // `playAttackEffect` needs it. If the caster turns out to be inactive, `reset` ends the
    // request again.
    addSkillEffectApply();
    Livething* a = mAttacker.get();
    if (!a || !a->isActived()) {
        reset();
        return;
    }
    const double d = baseAttackPlayerFlatDistance(a->getPosition(), mAttackerPos);
    // Only an idle caster more than one cell off is walked to the start point first; `execute`
    // then waits for the walk to end. In any other state, or within a cell, the cast goes on from
    // where the caster stands.
    if (a->getActionState() == StateConsts::States::Idle && d > GridConsts::GridLength) {
        mHasDiffPos = true;
        MoveUtil::livethingMovePathByVector3(*a, {a->getPosition(), mAttackerPos}, MoveConst::MoveType::Revise,
                                             guard([this] { execute(); }));
    } else {
        mHasDiffPos = false;
        execute();
    }
}

void BaseAttackPlayer::execute() {
    if (!mAttacker.get()) {
        reset();
        return;
    }
    turnToDir();
}

// An empty result means that this call has already gone on to the reset or to the turn-end step,
// so the caller must return without doing either again.
std::optional<Vector3> BaseAttackPlayer::turnAim() {
    if (getInvalid()) {
        startReset();
        return std::nullopt;
    }
    Livething* a = mAttacker.get();
    if (!a) {
        reset();
        return std::nullopt;
    }
    Livething* t = mTarget.get();
    // Id and kind are compared together, so a target of another kind with the same id is not taken
    // for the caster.
    if (t && t->getID() == a->getID() && t->getType() == a->getType()) {
        turnEndCallBack();
        return std::nullopt;
    }
    if (baseAttackPlayerFlatDistance(a->getPosition(), mSkillPos) >= GridConsts::GridLength) {
        return mSkillPos;
    }
    if (!t) {
        turnEndCallBack();
        return std::nullopt;
    }
    return t->getPosition();
}

void BaseAttackPlayer::turnToDir() {
    // None of the branches below may run without an aim, since the chain has been carried on
    // inside `turnAim`.
    const std::optional<Vector3> aim = turnAim();
    if (!aim) {
        return;
    }
    Livething* a = mAttacker.get();
    const Vector3 targetDir = flatUnit(*aim - a->getPosition());
    const double angle = flatAngle(targetDir, a->getDirection());
    // The angle is in degrees, so dividing by the rotation speed gives the duration of the turn.
    const double turnTime = angle / LivethingConst::DEFAULT_ROTATION_SPEED;
    const LivethingVo& vo = a->getVo();

    if (a->isRole()) {
        // Starts as true, so a role without a mount, or with one that has no pet record, may do
        // the waiting turn; only a known mount that does not move on land prevents it.
        bool landMount = true;
        if (const auto* player = dynamic_cast<const PlayerLivethingVo*>(&vo); player && player->getHorseId() != 0) {
            const PetBaseVo* mount = ctx().modules().get<PetInfoManager>().getPetBaseVoByTid(player->getHorseId());
            landMount = mount == nullptr || mount->getMoveType() == PetConst::MoveType::Land;
        }
        const auto& turnSkills = SkillConst::NeedTurnSkillIdList;
        // The own role waits for its turn only if the skill is listed, the turn is long enough,
        // both directions exist and the aim differs from the start point. Otherwise it drops to
        // the end of the method, where the rotation starts and the attack follows without waiting.
        if (!isZero(flatUnit(a->getDirection())) && !isZero(targetDir) && turnTime > FightConsts::TURN_MIN_TIME &&
            std::find(turnSkills.begin(), turnSkills.end(), skillId()) != turnSkills.end() &&
            baseAttackPlayerFlatDistance(*aim, mAttackerPos) != 0 && landMount) {
            a->doAttackTurn(targetDir, turnTime, LivethingConst::DEFAULT_ROTATION_SPEED,
                            guard([this] { turnEndCallBack(); }), this);
            return;
        }
    } else if (a->isMonster() && !vo.getIsRobot() && !vo.getIsRobotPet()) {
        const bool boss = vo.getMonsterType() == LivethingConst::MonsterType::Boss;
        // A boss already in its attack turn is not turned again by the first condition; the second
        // applies to bosses and other monsters alike.
        const bool turns = (a->getActionState() != StateConsts::States::AttackTurn && boss) ||
                           (vo.getNeedRotaToAttacker() && vo.getCanChangeDir());
        if (turns) {
            const double speed = boss ? 270 : 360;
            // A boss turning 135 degrees takes 135 / 270 = 0.5, another monster turning 90 degrees
            // 90 / 360 = 0.25. With an angle of 0 there is no turn to wait for and the attack goes
            // on below.
            const double time = angle / speed;
            if (time > 0) {
                a->doAttackTurn(targetDir, time, speed, guard([this] { turnEndCallBack(); }), this);
                return;
            }
        }
        turnEndCallBack();
        return;
    } else if (vo.getType() == LivethingConst::SummoBoss) {
        // An older listener is taken off first, and the new one is added before the rotation
        // starts, so a completion reported from within that call would still be heard.
        stopListenTurnComplete();
        mTurnListenNumber = getPlayNumber();
        mListenTurnComplete = true;
        a->addEventListener<&BaseAttackPlayer::onTurnComplete>(LivethingVoEvent::TURN_COMPLETE, this);
        a->startProcessRotationByDirection(targetDir, turnTime, LivethingConst::DEFAULT_ROTATION_SPEED);
        return;
    }
    a->startProcessRotationByDirection(targetDir, turnTime, LivethingConst::DEFAULT_ROTATION_SPEED);
    turnEndCallBack();
}

void BaseAttackPlayer::onTurnComplete() {
    // The event carries no guard of its own, so the number stored when listening began is compared
    // here. A completion that belongs to an earlier cast is dropped.
    if (mHasReset || mTurnListenNumber != getPlayNumber()) {
        return;
    }
    turnEndCallBack();
}

void BaseAttackPlayer::stopListenTurnComplete() {
    if (!mListenTurnComplete) {
        return;
    }
    mListenTurnComplete = false;
    // The caster is needed to take the listener off, which is why `reset` calls this before it
    // clears `mAttacker`.
    if (Livething* a = mAttacker.get()) {
        a->removeEventListener<&BaseAttackPlayer::onTurnComplete>(LivethingVoEvent::TURN_COMPLETE, this);
    }
}

// The point where all turning branches meet. An invalid player skips action and effect and only
// schedules its reset.
void BaseAttackPlayer::turnEndCallBack() {
    stopListenTurnComplete();
    if (getInvalid()) {
        startReset();
        return;
    }
    if (mTurnEndCallBack) {
        // Run once, and never again for this cast.
        TurnEndCallBack callback = std::move(mTurnEndCallBack);
        mTurnEndCallBack = nullptr;
        // The callback may reset this player or give it a new cast. The number taken before the
        // call reveals both, and the steps below then stay away from a cast that is not theirs.
        const uint64_t number = getPlayNumber();
        callback();
        if (mHasReset || number != getPlayNumber()) {
            return;
        }
    }
    playAttackAction();
    playAttackEffect();
    afterAttackShown();
}

void BaseAttackPlayer::playAttackAction() {
    Livething* a = mAttacker.get();
    if (!a || !a->isActived()) {
        return;
    }
    // The record is asked for with the own-role flag, and without a record no action is played;
    // the cast effect and the reset still follow.
    const FightSkillVo* record = ctx().modules().get<SkillManager>().getFightSkillVo(skillId(), a->isRole());
    if (!record) {
        return;
    }
    if (record->getNeedPlayAttackAction()) {
        if (mHasReset) {
            return;
        }
        // A refused attack state is only logged: the cast goes on with its effect and its timed
        // reset.
        if (!a->doAttack(skillId(), mSkillPos, guard([this] { onUnLockAttackCallBack(); }), this)) {
            log_warn("进入攻击状态失败：" + std::to_string(skillId()) + " 当前状态：" +
                     std::to_string(static_cast<int>(a->getActionState())));
        }
    } else if (a->getVo().getShowSkillCalcArea()) {
        a->showCalcAreaEffect(skillId(), mSkillPos);
    }
}

void BaseAttackPlayer::playAttackEffect() {
    const int64_t effectId = getEffectId();
    Livething* a = mAttacker.get();
    if (effectId <= 0 || !a || !a->isActived()) {
        return;
    }
    // Without a model there is nowhere to show it.
    const std::shared_ptr<engine::Node>& body = a->getBodyNode();
    if (!body) {
        return;
    }
    // Attached, the effect hangs on the body and moves with it. Otherwise it hangs on the scene
    // root and needs its position and direction set below.
    std::shared_ptr<engine::Node> parent = mIsEffectAttachRoot ? body : ctx().game().getScene()->getRoot();
    FightEffectHandle effect =
        ctx().modules().get<FightEffectManager>().playEffect(mSkillEffectRequestVo, effectId, parent, mAsyncPlay);
    if (!effect) {
        return;
    }
    // The model's scale is set directly and the parent's is not inherited, so an effect hanging on
    // a scaled body is not scaled twice.
    effect.setInheritScale(false);
    effect.setScale(a->getVo().getModelScale());
    if (!mIsEffectAttachRoot) {
        effect.setWorldPosition(body->getWorldPosition());
        effect.setWorldDirection(castDirection());
    }
    effect.setCharacterNode(body);
}

Vector3 BaseAttackPlayer::castDirection() const {
    // A cast from (0, 0) at a skill point of x 3 and z 4 has the unit direction (0.6, 0.8), so the
    // result is (-0.6, 0, -0.8).
    const Vector3 d = flatUnit(mSkillPos - mAttackerPos);
    if (!isZero(d)) {
        return Vector3{-d.x, 0, -d.z};
    }
    // A skill aimed at the caster's own point: away from where it faces.
    const Livething* a = mAttacker.get();
    const Vector3 facing = a ? flatUnit(a->getDirection()) : Vector3{0, 0, 1};
    // Without a facing a fixed direction is given, so the caller never gets a vector of length 0.
    return isZero(facing) ? Vector3{0, 0, -1} : Vector3{-facing.x, 0, -facing.z};
}

void BaseAttackPlayer::startReset() {
    const int64_t id = skillId();
    Livething* a = mAttacker.get();
    if (id > 0 && a && a->isActived()) {
        const bool mounted = a->isUpHorse();
        int64_t t = mResetTime;
        if (const FightSkillVo* record = ctx().modules().get<SkillManager>().getFightSkillVo(id, a->isRole())) {
            // With a pose time of 800, a lock time of 600, no continue time and `mResetTime` 500,
            // the longest is 800 and the reset comes after 1300 ms. Without a record `mResetTime`
            // alone counts.
            t = std::max({record->getPoseTime(mounted), record->getLockTime(mounted), record->getMaxContinueTime(), t});
        }
        setTimeOut([this] { reset(); }, static_cast<double>(t + 500));
        return;
    }
    reset();
}

void BaseAttackPlayer::calcSkill() {
    Livething* a = mAttacker.get();
    if (mHasReset || getInvalid() || !a || !a->isActived() || !a->isRole()) {
        return;
    }
    const SkillBaseVo* base = ctx().modules().get<SkillManager>().getSkillBaseVoByTid(skillId());
    if (base && base->getCalcSkill() > 0) {
        // Stays empty when the cast has no target, and the count is then started without one.
        std::optional<int64_t> target;
        if (mTarget.hasValue()) {
            target = mTarget.getClientID();
        }
        ctx().modules().get<DamageCounter>().startCalc(base->getCalcSkill(), target);
    }
}

int64_t BaseAttackPlayer::getEffectId() {
    const Livething* a = mAttacker.get();
    if (mEffectId <= 0 || mHasReset || !a || !a->isActived()) {
        return 0;
    }
    // The mounted effect replaces the normal one only if it is set. `mEffectId` must be above 0 in
    // both cases, since the check above gives 0 otherwise.
    return a->isUpHorse() && mEffectUpId > 0 ? mEffectUpId : mEffectId;
}

void BaseAttackPlayer::addSkillEffectApply() {
    Livething* a = mAttacker.get();
    // A cast without an effect makes no request. `getEffectId` is virtual, so a member that
    // chooses its effect differently decides this too.
    if (!a || getEffectId() == 0) {
        return;
    }
    // A request still held belongs to an earlier play of this cast.
    removeSkillEffect();
    FightEffectManager& effects = ctx().modules().get<FightEffectManager>();
    mSkillEffectRequestVo = effects.createRequest();
    mSkillEffectRequestVo->setCasterId(a->getVo().getID());
    mSkillEffectRequestVo->setAttackType(a->getVo().getType());
    effects.addPlaySkillEffect(mSkillEffectRequestVo);
}

void BaseAttackPlayer::removeSkillEffect() {
    if (mSkillEffectRequestVo) {
        // The member is emptied before the request is marked as ended, so a call coming back in
        // from there finds nothing left to end.
        std::shared_ptr<SkillEffectRequestVo> request = std::move(mSkillEffectRequestVo);
        mSkillEffectRequestVo.reset();
        request->setIsEnd(true);
    }
}

int BaseAttackPlayer::getWeaponType() const {
    const Livething* a = mAttacker.get();
    if (!a || !a->isActived()) {
        return 0;
    }
    const int right = a->getVo().getShowRightWeaponType();
    // The right hand goes first; the left hand's type counts only when the right one shows none.
    return right > 0 ? right : a->getVo().getShowLeftWeaponType();
}

void BaseAttackPlayer::reset() {
    if (mHasReset) {
        return;
    }
    // Goes first because a member's clean-up may still need the caster, the target and the skill,
    // which are cleared further down.
    resetOwn();
    TimerPlayer::reset();
    stopListenTurnComplete();
    removeSkillEffect();
    mWeaponModelId.reset();
    mAttacker.reset();
    mSkillPos = {};
    mMovePos = {};
    mAttackerPos = {};
    // Read before `clearSkillId`, because the pool is told the skill the player belongs to.
    const int64_t id = skillId();
    // Set before the pool takes it back, so that a second reset from inside repeats nothing.
    mHasReset = true;
    FightPlayer::setInvalid(true);
    // From here on, guarded callbacks of the finished cast no longer match and do nothing, even if
    // the pool hands the player out again.
    nextPlayNumber();
    ctx().modules().get<FightManager>().returnAttackPlayer(this, id);
    clearSkillId();
}
