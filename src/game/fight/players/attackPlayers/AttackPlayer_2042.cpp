/*
 * Plays two effects in one step 150 ms after the turn, one at the foot node and one at the body
 * node, each pointed along its node's direction.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_2042.h"

#include "game/effect/FightEffect.h"

AttackPlayer_2042::AttackPlayer_2042(AppContext& ctx) : Base(ctx) {
    mEffectId = 1113;
    mEffectUpId = 1125;
    mEffectGroupId = 1115;
    mEffectUpGroupId = 1121;
}

void AttackPlayer_2042::playAttackEffect() {
    const int64_t id = getEffectId();
    if (id <= 0 || mHasReset) {
        return;
    }
    castAfter(150, [this, id](Livething& a) {
        // Checks each node by itself, so a missing one drops only its own effect.
        auto atNode = [&](int64_t effectId, const std::shared_ptr<engine::Node>& node) {
            if (node) {
                FightPlayerKit::playAtNode(ctx(), mSkillEffectRequestVo, effectId, node, casterScale(),
                                           node->getWorldDirection().normalized());
            }
        };
        atNode(id, a.getFootNode());
        // Riding is read when the delay ends, whereas id was fixed before it.
        atNode(casterRides() ? mEffectUpGroupId : mEffectGroupId, a.getBodyNode());
    });
}
