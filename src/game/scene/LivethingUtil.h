#pragma once
#include "core/Forward.h"
#include "engine/math/Vector3.h"

// Questions about where an actor may be.
namespace LivethingUtil {

// Whether a flyer may land at the point: its walk-grid cell is walkable.
bool checkHasFlyDownRange(AppContext& ctx, const engine::Vector3& point);

} // namespace LivethingUtil
