/*
 * Hangs the hit effect on the target's chest node and starts it with a time limit. A given
 * effectId replaces mHitEffectId even when it is 0, and an id of 0 or less shows nothing, as does
 * an inactive target or one without that node.
 */
#include "game/fight/players/hitPlayers/HitPlayer_9003.h"

#include "engine/scene/Node.h"
#include "game/effect/FightEffect.h"

void HitPlayer_9003::playHitEffect(const Record& /*record*/, const Request& request, Livething* target,
                                   std::optional<int64_t> effectId) {
    const int64_t id = effectId.value_or(mHitEffectId);
    if (id <= 0 || !target || !target->isActived()) {
        return;
    }
    const std::shared_ptr<engine::Node> bosom = target->getBosomNode();
    if (!bosom) {
        return;
    }
    EffectHandle<FightEffect> effect = ctx().modules().get<FightEffectManager>().createEffect(request, id, bosom);
    if (!effect) {
        return;
    }
    effect.setInheritRotation(false);
    effect.play(kEffectSeconds);
}
