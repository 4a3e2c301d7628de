#pragma once
#include <optional>
#include <string_view>

#include "core/Forward.h"
#include "engine/math/Vector3.h"

class LivethingVo;

// Questions about where an actor may be, and how the heads draw it.
namespace LivethingUtil {

// Whether a flyer may land at the point: its walk-grid cell is walkable.
bool checkHasFlyDownRange(AppContext& ctx, const engine::Vector3& point);

// The hit-point bar style of an actor's head: 1 for pets, 2 for elite monsters, 0 (the
// layout's own) for the others; and the image style of a style, none for 0. Ours.
int getLivethingHpBarStyle(const LivethingVo& vo);
std::optional<std::string_view> getLivethingHpBarStyleName(int style);
// The colour an actor's name is written in on its head. Ours.
std::string_view getLivetingNameColor(const LivethingVo& vo);

} // namespace LivethingUtil
