#include "game/fight/players/hitPlayers/HitPlayer_9901.h"

#include "engine/scene/Node.h"
#include "game/effect/FightEffect.h"

HitPlayer_9901::~HitPlayer_9901() = default;

void HitPlayer_9901::execute() {
    Livething* target = nullptr;
    if (mVo && mVo->targetID.value_or(0) != 0 && mVo->targetType.value_or(LivethingConst::LivethingType{}) != 0) {
        target = ctx().modules().get<SceneManager>().getLivethingByID(*mVo->targetID, *mVo->targetType);
    }
    Livething* attacker = activeCaster();
    // Nobody to hold: the reset shows the damage now.
    if (!target || !target->isActived() || !attacker) {
        reset();
        return;
    }
    mState = BeamState::Beaming;
    mTarget = LivethingHandle(ctx(), target);
    mDeath.watch(this, target->getVoPtr());
    const std::shared_ptr<engine::Node>& body = attacker->getBodyNode();
    if (attacker->getFireNode(true) && body) {
        // Loaded at once: its end must be there to be bound.
        mEffect =
            ctx().modules().get<FightEffectManager>().playEffect(mSkillEffectRequestVo, kBeamEffect, body, false);
        mEffect.setCharacterNode(body);
        FightPlayerKit::followWithEnd(mEffect, "hit_001", target->getHitNode(false, mAttackerIsUpHorse));
    }
    // Also without a beam: a target gone by then ends the run.
    whilePlaying(mDelay, [this, beamed = static_cast<bool>(mEffect)] { onImpact(beamed); });
}

void HitPlayer_9901::onImpact(bool beamed) {
    Livething* target = mTarget.get();
    // Gone without dying: no death will come to end the run.
    if (!target) {
        reset();
        return;
    }
    if (beamed && target->isActived()) {
        playHitEffect(*target);
    }
}

void HitPlayer_9901::playHitEffect(Livething& target) {
    FightPlayerKit::playUnder(ctx(), mSkillEffectRequestVo, mHitEffectId2, target.getHitNode(), getEffectScale(&target))
        .setInheritRotation(false);
}

void HitPlayer_9901::onDeadHandler(const LivethingDeadRecord& dead) {
    // Only the death of the record this cast locked on.
    if (mState != BeamState::Beaming || !mDeath.is(dead)) {
        return;
    }
    mDeath.stop(this);
    reset();
}

void HitPlayer_9901::resetOwn() {
    stopEffect();
    mDeath.stop(this);
    mTarget.reset();
    mState = BeamState::Ended;
}

void HitPlayer_9901::stopEffectOwn() {
    mEffect.stop();
    mEffect.reset();
}

