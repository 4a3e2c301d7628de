/*
 * Plays a jump attack and, for the own role, asks for the follow-up settlement. `playAttackAction`
 * starts the scene effects and then the jump, whose callback reaches `playAttackEffectNext`: a
 * broken jump stops the landing effect, a completed one goes on to `calcSkill`. The role-death
 * listener lives from the start of the action until `resetOwn`.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_1042.h"

#include "core/global/GlobalEventSet.h"
#include "game/effect/FightEffect.h"
#include "game/fight/utils/DamageCounter.h"
#include "game/move/MoveEvents.h"
#include "game/role/RoleEvents.h"
#include "game/scene/MoveConst.h"
#include "game/skill/model/SkillManager.h"

AttackPlayer_1042::AttackPlayer_1042(AppContext& ctx) : Base(ctx) {
    mEffectId = 1052;
    mEffectUpId = 1052;
}

AttackPlayer_1042::~AttackPlayer_1042() = default;

void AttackPlayer_1042::playAttackAction() {
    Livething* a = activeCaster();
    if (!a) {
        return;
    }
    // The flag keeps a repeated action from adding the listener twice and tells `resetOwn` whether
    // there is one to remove.
    if (a->isRole() && !mListenRoleDead) {
        mListenRoleDead = true;
        ctx().globalEvents().addEventListener<&AttackPlayer_1042::onRoleDeadHander>(Event::ROLE_DEAD, this);
    }
    playSceneEffect();
    // Fetched again because the caster may no longer be active after the effects were started.
    a = activeCaster();
    if (!a) {
        return;
    }
    a->doJumpCut(skillId(), mSkillPos, mMovePos,
                 guardWith<bool>([this](bool isBroken) { playAttackEffectNext(isBroken); }));
}

void AttackPlayer_1042::playSceneEffect() {
    Livething* a = activeCaster();
    if (!a) {
        return;
    }
    const int64_t takeOff = a->isUpHorse() ? mEffectGroudUpId : mEffectGroudId;
    // An id of 0 skips the take-off and goes straight to the smash. When a take-off is refused,
    // only the effects end here; `playAttackAction` still starts the jump.
    if (takeOff != 0) {
        const engine::Vector3 from = FightPlayerKit::groundPoint(ctx(), mAttackerPos.x, mAttackerPos.z);
        // A refused take-off drops the smash of the same jump too.
        if (!FightPlayerKit::playAt(ctx(), mSkillEffectRequestVo, takeOff, from, std::nullopt, casterScale())) {
            return;
        }
    }
    // The handle holds one landing effect, so the previous one is stopped before it is replaced.
    // The new one is kept so that a broken jump can stop it.
    stopEffect();
    mDownEffect =
        FightPlayerKit::playAt(ctx(), mSkillEffectRequestVo, mEffectHitGroudId, mMovePos, std::nullopt, casterScale());
}

void AttackPlayer_1042::playAttackEffect() {
    const int64_t id = getEffectId();
    Livething* a = activeCaster();
    if (id <= 0 || !a || mHasReset) {
        return;
    }
    FightPlayerKit::playUnder(ctx(), mSkillEffectRequestVo, id, a->getFootNode(), casterScale());
}

void AttackPlayer_1042::playAttackEffectNext(bool isBroken) {
    if (isBroken) {
        stopEffect();
        return;
    }
    if (!getInvalid()) {
        calcSkill();
    }
}

void AttackPlayer_1042::calcSkill() {
    Livething* a = activeCaster();
    // Only the living own role asks for a settlement; for other casters the jump ends without one.
    // A skill whose record names no follow-up (`getCalcSkill` of 0 or less) asks for none either.
    if (mHasReset || !a || !a->isRole() || a->isDead()) {
        return;
    }
    const SkillBaseVo* base = ctx().modules().get<SkillManager>().getSkillBaseVoByTid(skillId());
    if (!base || base->getCalcSkill() <= 0) {
        return;
    }
    // The server settles from where the role stands: its position goes first.
    WalkStartStepRecord step;
    step.type = a->getType();
    step.id = a->getID();
    step.path = {a->getPosition()};
    step.moveType = MoveConst::MoveType::JumpCut;
    ctx().globalEvents().dispatchEvent(Event::WALK_START_STEP, step);
    // Stays empty when the cast has no target, and the settlement is then started without one.
    std::optional<int64_t> target;
    if (mTarget.hasValue()) {
        target = mTarget.getClientID();
    }
    ctx().modules().get<DamageCounter>().startCalc(base->getCalcSkill(), target);
}

void AttackPlayer_1042::stopEffect() {
    mDownEffect.stop();
    mDownEffect.reset();
}

void AttackPlayer_1042::onRoleDeadHander() { reset(); }

void AttackPlayer_1042::resetOwn() {
    if (mListenRoleDead) {
        mListenRoleDead = false;
        ctx().globalEvents().removeEventListener<&AttackPlayer_1042::onRoleDeadHander>(Event::ROLE_DEAD, this);
    }
}
