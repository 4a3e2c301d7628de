/*
 * Plays the caster's attack action and chest effect, then starts the reset in the same call, even
 * when no active caster is found.
 */
#include "game/fight/players/hitPlayers/HitPlayer_4010.h"

#include "game/effect/FightEffect.h"

void HitPlayer_4010::execute() {
    if (Livething* caster = activeCaster()) {
        caster->doAttack(
            kSkillId, engine::Vector3{}, [] {}, this);
        FightPlayerKit::playUnder(ctx(), mSkillEffectRequestVo, kEffectId, caster->getBosomNode(), casterScale(),
                                  caster->getBodyNode());
    }
    startReset();
}
