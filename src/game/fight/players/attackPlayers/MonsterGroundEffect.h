#pragma once
#include <cstdint>
#include <memory>

#include "core/Forward.h"
#include "engine/math/Vector3.h"
#include "game/effect/EffectHandle.h"

class FightEffect;
class SkillEffectRequestVo;

namespace MonsterGroundEffect {

// The effect in the scene on the ground under the point, on the cast's request, loaded in the
// background; scale and direction as the layer makes them. Empty when the layer refuses.
EffectHandle<FightEffect> play(AppContext& ctx, const std::shared_ptr<SkillEffectRequestVo>& request,
                               int64_t effectId, const engine::Vector3& point);

} // namespace MonsterGroundEffect
