/*
 * Replaces the inherited cast with one delayed by 300 ms, keeping the base's choice of weapon
 * node.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_3042.h"

#include "game/effect/FightEffect.h"

AttackPlayer_3042::AttackPlayer_3042(AppContext& ctx) : Base(ctx) {
    mEffectId = 1220;
    // The same id mounted or on foot.
    mEffectUpId = 1220;
}

void AttackPlayer_3042::playAttackEffect() {
    const int64_t id = getEffectId();
    if (id > 0 && !mHasReset) {
        castAfter(300, [this, id](Livething&) {
            FightPlayerKit::playUnder(ctx(), mSkillEffectRequestVo, id, getWeaponNode(), casterScale());
        });
    }
}
