/*
 * Plays the cast effect under the weapon's fire node, picked by the caster's sex, after 200 ms.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_3032.h"

#include "game/effect/FightEffect.h"
#include "game/fight/players/MageCast.h"

AttackPlayer_3032::AttackPlayer_3032(AppContext& ctx) : Base(ctx) { mEffectId = 1225; }

void AttackPlayer_3032::playAttackEffect() {
    const int64_t id = getEffectId();
    if (id > 0 && !mHasReset) {
        // The id is captured before the delay; the weapon node is looked up after it.
        castAfter(200, [this, id](Livething&) {
            FightPlayerKit::playUnder(ctx(), mSkillEffectRequestVo, id, getWeaponNode(), casterScale());
        });
    }
}

std::shared_ptr<engine::Node> AttackPlayer_3032::getWeaponNode() const {
    return MageCast::weaponNodeBySex(activeCaster());
}
