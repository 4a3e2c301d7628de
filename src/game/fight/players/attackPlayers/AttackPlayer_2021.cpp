/*
 * Plays one cast effect at the caster's fire node 150 ms after the turn, pointed along that node's
 * own direction.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_2021.h"

#include "game/effect/FightEffect.h"

AttackPlayer_2021::AttackPlayer_2021(AppContext& ctx) : Base(ctx) {
    mEffectId = 1110;
    mEffectUpId = 1110;
}

void AttackPlayer_2021::playAttackEffect() {
    const int64_t id = getEffectId();
    if (id <= 0 || mHasReset) {
        return;
    }
    castAfter(150, [this, id](Livething& a) {
        // Without a right weapon the left node is asked for, whether or not that hand holds
        // anything.
        const std::shared_ptr<engine::Node> node = a.getFireNode(mRightWeaponModelId > 0);
        if (!node) {
            return;
        }
        FightPlayerKit::playAtNode(ctx(), mSkillEffectRequestVo, id, node, casterScale(),
                                   node->getWorldDirection().normalized());
    });
}
