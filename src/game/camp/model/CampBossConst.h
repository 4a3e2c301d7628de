#pragma once
#include <cstdint>
#include <optional>

#include "engine/math/Vector2.h"

// The faction boss's constants, also read by the other activities held in a faction's own base.
namespace CampBossConst {

// A point of the ground plane: x, and the world z in `y`.
using Point2 = engine::Vector2;

// The faction base all factions share; arriving from it does not count as a new stay.
inline constexpr int64_t CampPubliSceneTid = 2113;

// The own base scene of factions 1 to 3; 0 for any other faction.
constexpr int64_t Map(int64_t campId) {
    switch (campId) {
    case 1: return 2111;
    case 2: return 2112;
    case 3: return 2114;
    default: return 0;
    }
}

// Where the boss stands and the campfire burns in each faction's own base; no other faction
// has a site.
constexpr std::optional<Point2> TrigerPosition(int64_t campId) {
    switch (campId) {
    case 1: return Point2{83972, 89725};
    case 2: return Point2{114488, 58173};
    case 3: return Point2{146510, 89645};
    default: return std::nullopt;
    }
}

// The server's activity state.
enum class BossState : int { FINISH = 0, LIVING = 1 };

} // namespace CampBossConst
