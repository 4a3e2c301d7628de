/*
 * Plays a start effect under the foot node at once and the spread at the caster's position 350 ms
 * later.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_2051.h"

#include "game/effect/FightEffect.h"

AttackPlayer_2051::AttackPlayer_2051(AppContext& ctx) : Base(ctx) {
    mEffectId = 1118;
    mEffectUpId = 1118;
    mEffectStartId = 1119;
}

void AttackPlayer_2051::playAttackEffect() {
    const int64_t id = getEffectId();
    Livething* a = activeCaster();
    if (id <= 0 || mHasReset || !a) {
        return;
    }
    if (mEffectStartId > 0 && a->getFootNode()) {
        ctx().modules().get<FightEffectManager>().playEffect(mSkillEffectRequestVo, mEffectStartId, a->getFootNode());
    }
    // Position and facing are read when the delay ends, so a caster that moved or turned meanwhile
    // casts from its new place.
    castAfter(350, [this](Livething& caster) {
        engine::Vector3 facing = caster.getDirection().normalized();
        // A zero direction cannot be pointed along; the fallback makes the spread face (0, 0, -1).
        if (facing.lengthSquared() == 0) {
            facing = {0, 0, 1};
        }
        FightPlayerKit::playAt(ctx(), mSkillEffectRequestVo, mEffectId, caster.getPosition(), facing * -1.0,
                               casterScale());
    });
}
