/*
 * Plays the cast effect under the weapon's fire node once a 100 ms delay has passed.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_3021.h"

#include "game/effect/FightEffect.h"
#include "game/fight/players/MageCast.h"

AttackPlayer_3021::AttackPlayer_3021(AppContext& ctx) : Base(ctx) { mEffectId = 1208; }

void AttackPlayer_3021::playAttackEffect() {
    const int64_t id = getEffectId();
    if (id > 0 && !mHasReset) {
        // The id is fixed now, but the node is looked up when the delay ends.
        castAfter(100, [this, id](Livething&) {
            FightPlayerKit::playUnder(ctx(), mSkillEffectRequestVo, id, getWeaponNode(), casterScale());
        });
    }
}

std::shared_ptr<engine::Node> AttackPlayer_3021::getWeaponNode() const {
    return MageCast::weaponNodeBySex(activeCaster());
}
