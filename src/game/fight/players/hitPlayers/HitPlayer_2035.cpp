/*
 * Keeps the inherited flight and replaces the landing with three effects: a burst, a lodged bullet
 * and a ground impact. showEffect() passes on the missile's start that drop() hands it, since
 * playHitEffect() needs both ends of the flight to turn the bullet.
 */
#include "game/fight/players/hitPlayers/HitPlayer_2035.h"

#include "game/effect/FightEffect.h"
#include "game/scene/BornNodeConst.h"

HitPlayer_2035::HitPlayer_2035(AppContext& ctx) : Base(ctx) {
    // The base constructor has already set mFlyEffectId and mHitEffectId2; the values here replace
    // them.
    mFlyEffectId = 1127;
    mHitEffectId4 = 1124;
    mHitEffectId2 = 1130;
    mHitEffectId3 = 1123;
}

void HitPlayer_2035::showEffect(Livething* target, const engine::Vector3& targetPos) {
    drop(LivethingHandle(ctx(), target), targetPos,
         [this, targetPos](Livething* landedOn, const engine::Vector3& start) {
             showHit();
             playHitEffect(mVo, mSkillEffectRequestVo, landedOn, targetPos, start);
             playSkillHitAudio(landedOn);
         });
}

void HitPlayer_2035::playHitEffect(const Record& /*resultVo*/, const Request& effectRequestVo, Livething* cusTarget,
                                   const engine::Vector3& targetPos, const engine::Vector3& newTargetPos) {
    // This one id switches off all three effects, not just the burst.
    if (mHitEffectId4 <= 0) {
        return;
    }
    Livething* target = cusTarget && cusTarget->isActived() ? cusTarget : nullptr;
    const double k = getEffectScale(target);
    FightEffectManager& effects = ctx().modules().get<FightEffectManager>();
    const std::shared_ptr<engine::Node> root = FightPlayerKit::sceneRoot(ctx());
    if (target) {
        std::shared_ptr<engine::Node> chest = target->getNodeByName(BornNodeConst::HIT_NODE);
        if (!chest) {
            chest = target->getBosomNode();
        }
        if (chest) {
            EffectHandle<FightEffect> burst = effects.playEffect(effectRequestVo, mHitEffectId4, chest);
            burst.setInheritRotation(false);
            burst.setScale(k);
        }
    }
    // The bullet lodges facing back the way it came; the missile always falls, so the flight has
    // a length.
    const engine::Vector3 flight = (targetPos - newTargetPos).normalized();
    const std::shared_ptr<engine::Node> bulletParent = target ? target->getBosomNode() : root;
    if (bulletParent) {
        EffectHandle<FightEffect> bullet = effects.playEffect(effectRequestVo, mHitEffectId2, bulletParent);
        bullet.setInheritRotation(false);
        bullet.setScale(k);
        // For a flight of (0.6, -0.8, 0) the bullet faces (-0.6, 0.8, 0), up towards the start.
        bullet.setWorldDirection(flight * -1.0);
        // On a target the bullet stays where the bosom node puts it; under the scene root it has
        // to be given the point.
        if (!target) {
            bullet.setWorldPosition(targetPos);
        }
    }
    const std::shared_ptr<engine::Node> groundParent = target ? target->getBodyNode() : root;
    if (groundParent) {
        EffectHandle<FightEffect> ground = effects.playEffect(effectRequestVo, mHitEffectId3, groundParent);
        ground.setInheritRotation(false);
        ground.setScale(k);
        // Set even under the target's body node, so the impact marks the landing point if the
        // target moved during the flight.
        ground.setWorldPosition(targetPos);
    }
}
