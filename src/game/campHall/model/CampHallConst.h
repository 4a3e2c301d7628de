#pragma once
#include <cstdint>

// The faction hall's constants.
namespace CampHallConst {

// The tabs of the faction-activity window.
namespace ActivityTab {
inline constexpr int64_t Task = 1;
inline constexpr int64_t Fire = 2;
inline constexpr int64_t Hole = 3;
inline constexpr int64_t Boss = 4;
inline constexpr int64_t Battle = 5;
} // namespace ActivityTab

} // namespace CampHallConst
