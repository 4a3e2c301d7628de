/*
 * Plays the hit effect at the world position of the caster's hit node; the struck target serves
 * only to work out the scale. Without a positive id, an active caster or that node, nothing is
 * shown.
 */
#include "game/fight/players/hitPlayers/HitPlayer_95630.h"

#include "engine/scene/Node.h"
#include "game/effect/FightEffect.h"

void HitPlayer_95630::playHitEffect(const Record& /*record*/, const Request& request, Livething* target,
                                    std::optional<int64_t> effectId) {
    const int64_t id = effectId.value_or(mHitEffectId);
    Livething* caster = activeCaster();
    if (id <= 0 || !caster) {
        return;
    }
    const std::shared_ptr<engine::Node> node = caster->getHitNode(true, mAttackerIsUpHorse);
    if (!node) {
        return;
    }
    EffectHandle<FightEffect> effect =
        FightPlayerKit::playAt(ctx(), request, id, node->getWorldPosition(), std::nullopt, getEffectScale(target));
    effect.setInheritRotation(mHitEffectInheritRotation);
}
