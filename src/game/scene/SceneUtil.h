#pragma once
#include <optional>

#include "core/Forward.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Scene geometry the features ask for.
namespace SceneUtil {

// The ground's height at the point of the ground plane; 0 where the scene has no heights.
double getSceneHeight(AppContext& ctx, double x, double z);

// The screen pixel (x to the right, y down, from the top left of the screen) at which the main
// camera shows the world point; none for a point at or behind the camera, which it does not
// show at all.
std::optional<engine::Vector2> worldToScreenPoint(AppContext& ctx, const engine::Vector3& point);

} // namespace SceneUtil
