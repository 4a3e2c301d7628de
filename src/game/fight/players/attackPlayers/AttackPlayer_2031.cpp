/*
 * Casts in one delayed step: the launch effect at the hand whose weapon the caster shows, then a
 * ground effect under the body. AttackPlayer_2032 reuses the step with its own ids, and its ground
 * id of 0 drops the second effect.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_2031.h"

#include "game/effect/FightEffect.h"

AttackPlayer_2031::AttackPlayer_2031(AppContext& ctx) : Base(ctx) {
    // Mounted too: the mounted id stays 0.
    mEffectId = 1142;
    mEffectGroudId = 1143;
}

std::shared_ptr<engine::Node> AttackPlayer_2031::getWeaponNode() const {
    const Livething* a = activeCaster();
    if (!a) {
        return nullptr;
    }
    if (a->getVo().getShowRightWeaponModelId() > 0) {
        return a->getFireNode(true);
    }
    if (a->getVo().getShowLeftWeaponModelId() > 0) {
        return a->getFireNode(false);
    }
    return nullptr;
}

void AttackPlayer_2031::playAttackEffect() {
    const int64_t id = getEffectId();
    if (id <= 0) {
        return;
    }
    // The weapon node is looked up when the delay ends, so a weapon changed within the 300 ms
    // counts.
    castAfter(300, [this, id](Livething& a) {
        EffectHandle<FightEffect> launch =
            FightPlayerKit::playAtNode(ctx(), mSkillEffectRequestVo, id, getWeaponNode(), casterScale());
        // The ground effect goes with the launch only.
        if (launch && mEffectGroudId > 0 && a.getBodyNode()) {
            // Played under the scene root and placed once, so it is not tied to the body node.
            EffectHandle<FightEffect> ground =
                ctx().modules().get<FightEffectManager>().playEffect(mSkillEffectRequestVo, mEffectGroudId,
                                                                     FightPlayerKit::sceneRoot(ctx()));
            ground.setWorldPosition(a.getBodyNode()->getWorldPosition());
        }
    });
}
