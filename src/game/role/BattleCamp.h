#pragma once
#include <cstdint>

// The sides of the faction war as `getBattleCamp` of a role record reports them: the three
// attacking factions and the defender of the tower. The war's constants re-export them.
namespace BattleCamp {
inline constexpr int64_t Camp_1 = 1;
inline constexpr int64_t Camp_2 = 2;
inline constexpr int64_t Camp_3 = 3;
inline constexpr int64_t Camp_4 = 4;
} // namespace BattleCamp
