#include "core/global/FeatureRegistry.h"
#include "game/effect/EffectManager.h"
#include "game/effect/FightEffectManager.h"
#include "game/effect/SceneEffectManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneHooks.h"

namespace {
// The divine shield's hit effect. Ours.
constexpr int64_t kGodShieldHitEffectId = 3201;
} // namespace

void registerEffect(FeatureRegistry& r) {
    r.publish(std::make_unique<EffectManager>(r.ctx()));
    FightEffectManager& fight = r.publish(std::make_unique<FightEffectManager>(r.ctx()));
    r.publish(std::make_unique<UIEffectManager>());
    r.publish(std::make_unique<SceneEffectManager>(r.ctx())).listenRequests();
    // The divine shield's hit on an actor: the actor's own effect, needing no slot of a cast.
    r.modules().get<SceneHooks>().playGodShieldHitEffect = [&fight](Livething& actor) {
        fight.playEffect(nullptr, kGodShieldHitEffectId, actor.getBodyNode());
    };
}
