/*
 * Plays the pet's cast effect at its fire node, at the model's scale and in the cast direction. It
 * needs an active pet and an effect id above 0.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_20004.h"

#include "game/fight/players/FightPlayerKit.h"
#include "game/scene/Livething.h"

AttackPlayer_20004::~AttackPlayer_20004() = default;

void AttackPlayer_20004::playAttackEffect() {
    const int64_t effectId = getEffectId();
    Livething* pet = mAttacker.get();
    if (effectId <= 0 || !pet || !pet->isActived()) {
        return;
    }
    if (const std::shared_ptr<engine::Node> fire = pet->getFireNode()) {
        FightPlayerKit::playAtNode(ctx(), mSkillEffectRequestVo, effectId, fire, getModelScale(), castDirection(),
                                   mAsyncPlay);
    }
}
