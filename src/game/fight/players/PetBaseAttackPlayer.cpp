/*
 * Plays a pet's cast effect on the attacker's body node, at the attacker's model scale.
 */
#include "game/fight/players/PetBaseAttackPlayer.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/effect/FightEffect.h"
#include "game/effect/FightEffectManager.h"
#include "game/scene/Livething.h"
#include "game/scene/vo/LivethingVo.h"

void PetBaseAttackPlayer::playAttackEffect() {
    const int64_t effectId = getEffectId();
    Livething* a = mAttacker.get();
    // An effect id of 0 means no cast effect. `getEffectId` also gives 0 once the player has
    // reset, so a late call shows nothing.
    if (effectId <= 0 || !a || !a->getBodyNode()) {
        return;
    }
    const std::shared_ptr<engine::Node>& body = a->getBodyNode();
    FightEffectHandle effect =
        ctx().modules().get<FightEffectManager>().playEffect(mSkillEffectRequestVo, effectId, body);
    if (!effect) {
        return;
    }
    effect.setScale(getModelScale());
    effect.setCharacterNode(body);
}

double PetBaseAttackPlayer::getModelScale() const {
    const Livething* a = mAttacker.get();
    return a ? a->getVo().getModelScale() : 1;
}
