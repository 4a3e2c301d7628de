#pragma once
#include <cstdint>

#include "core/Forward.h"
#include "engine/math/Vector3.h"
#include "game/scene/LivethingConst.h"

class Livething;
enum class FlyTextType : int;

// The floating combat text over a struck actor, as the scene's `flyText` hook draws it: the
// font and the word of the hurt kind, and the path of its kind from the source point to the
// target point (world points, shown by the camera).
namespace ActorFlyText {

void show(AppContext& ctx, Livething& actor, LivethingConst::LivethingType attackerType,
          const engine::Vector3& sourcePoint, const engine::Vector3& targetPoint, int hurtType, int64_t value,
          FlyTextType style);

} // namespace ActorFlyText
