/*
 * Starts two independent effects: one under the weapon's fire node after a delay, one at the body
 * node at once.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_3052.h"

#include "game/effect/FightEffect.h"
#include "game/fight/players/MageCast.h"

AttackPlayer_3052::AttackPlayer_3052(AppContext& ctx) : Base(ctx) {
    mEffectId = 1200;
    mEffectId2 = 1215;
}

void AttackPlayer_3052::playAttackEffect() {
    // The weapon cast has no mounted variant: the field itself decides.
    if (!mHasReset && mEffectId > 0) {
        castAfter(200, [this, id = mEffectId](Livething&) {
            FightPlayerKit::playUnder(ctx(), mSkillEffectRequestVo, id, getWeaponNode(), casterScale());
        });
    }
    Livething* a = activeCaster();
    // An mEffectId of 0 skips only the weapon cast above, so AttackPlayer_3054 still gets its body
    // effect from here.
    if (!a || mEffectId2 <= 0 || !a->getBodyNode()) {
        return;
    }
    EffectHandle<FightEffect> body = FightPlayerKit::playAtNode(ctx(), mSkillEffectRequestVo, mEffectId2,
                                                                a->getBodyNode(), casterScale(), castDirection());
    // Keeps the effect on its cast direction; otherwise it would turn with the body node.
    body.setInheritRotation(false);
}

std::shared_ptr<engine::Node> AttackPlayer_3052::getWeaponNode() const {
    return MageCast::weaponNodeBySex(activeCaster());
}
