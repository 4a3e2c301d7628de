/*
 * Ties a link effect between the attacker's body and one target, and keeps it until the target's
 * death record comes in. execute() takes the target, starts the death watch, then the link, then
 * the timer for the impact. Both onImpact() with the target gone and onDeadHandler() finish
 * through reset(), and resetOwn() drops the link, the watch and the handle.
 */
#include "game/fight/players/hitPlayers/HitPlayer_20186.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Node.h"
#include "game/effect/FightEffect.h"
#include "game/effect/FightEffectManager.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"

HitPlayer_20186::~HitPlayer_20186() = default;

void HitPlayer_20186::execute() {
    Livething* target = nullptr;
    if (mVo && mVo->targetID.value_or(0) != 0 && mVo->targetType.value_or(LivethingConst::LivethingType{}) != 0) {
        target = ctx().modules().get<SceneManager>().getLivethingByID(*mVo->targetID, *mVo->targetType);
    }
    mTarget = LivethingHandle(ctx(), target);
    Livething* attacker = mAttacker.get();
    // Nobody to lock on: the reset shows the damage now.
    if (!target || !target->isActived() || !attacker || !attacker->isActived()) {
        reset();
        return;
    }
    mDeath.watch(this, target->getVoPtr());
    const std::shared_ptr<engine::Node>& body = attacker->getBodyNode();
    // The muzzle node only decides whether there is a link; the link itself hangs on the body
    // node. Without either, the lock and the timer still run.
    if (attacker->getFireNode(true) && body) {
        // Loaded at once: its end must be there to be bound.
        mEffect =
            ctx().modules().get<FightEffectManager>().playEffect(mSkillEffectRequestVo, mFlyEffectId, body, false);
        mEffect.setCharacterNode(body);
        FightPlayerKit::followWithEnd(mEffect, "hit_001", target->getHitNode(false, mAttackerIsUpHorse));
    }
    setTimeOut([this] { onImpact(); }, static_cast<double>(mDelay));
}

void HitPlayer_20186::onImpact() {
    if (!isPlaying()) {
        return;
    }
    // Looked up again through the handle, as the target may have left the scene during the delay.
    Livething* target = mTarget.get();
    // Gone without dying: no death will come to end the lock.
    if (!target) {
        reset();
        return;
    }
    playHitEffect(*target);
}

void HitPlayer_20186::playHitEffect(Livething& target) {
    const std::shared_ptr<engine::Node> hit = target.isActived() ? target.getHitNode() : nullptr;
    if (!hit) {
        return;
    }
    EffectHandle<FightEffect> impact =
        ctx().modules().get<FightEffectManager>().playEffect(mSkillEffectRequestVo, mHitEffectId2, hit);
    impact.setScale(getEffectScale(&target));
    impact.setInheritRotation(false);
}

void HitPlayer_20186::onDeadHandler(const LivethingDeadRecord& dead) {
    // Only the death of the record this cast locked on.
    if (!mDeath.is(dead)) {
        return;
    }
    // The watch ends before reset(); resetOwn() stops it too, for the resets that come without a
    // death.
    mDeath.stop(this);
    reset();
}

void HitPlayer_20186::resetOwn() {
    stopEffect();
    mDeath.stop(this);
    mTarget.reset();
}

void HitPlayer_20186::stopEffectOwn() {
    mEffect.stop();
    mEffect.reset();
}

