#include "game/fight/players/hitPlayers/HitPlayer_8508.h"

#include "game/effect/FightEffect.h"
#include "game/effect/FightEffectManager.h"

void HitPlayer_8508::execute() {
    Livething* caster = activeCaster();
    // On the node, so that it follows the caster.
    const std::shared_ptr<engine::Node> fire = caster ? fireNodeOf(*caster) : nullptr;
    if (fire && mAttackEffectId > 0) {
        mAttackEffect =
            ctx().modules().get<FightEffectManager>().playEffect(mSkillEffectRequestVo, mAttackEffectId, fire);
    }
    Base::execute();
}

void HitPlayer_8508::showEffect() {
    // Stopped whether or not a projectile follows.
    stopCharge();
    chargedShot();
}

void HitPlayer_8508::stopCharge() {
    mAttackEffect.stop();
    mAttackEffect = {};
}
