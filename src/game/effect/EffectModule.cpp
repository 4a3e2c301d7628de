#include "core/global/FeatureRegistry.h"
#include "game/effect/EffectManager.h"
#include "game/effect/FightEffectManager.h"
#include "game/effect/UIEffectManager.h"

void registerEffect(FeatureRegistry& r) {
    r.publish(std::make_unique<EffectManager>(r.ctx()));
    r.publish(std::make_unique<FightEffectManager>(r.ctx()));
    r.publish(std::make_unique<UIEffectManager>());
}
