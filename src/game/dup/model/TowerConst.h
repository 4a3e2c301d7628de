#pragma once
#include <cstdint>

#include "game/base/TabDescriptor.h"

// The dungeon hub's constants.
namespace TowerConst {

// The tabs of the dungeon hub.
namespace TabType {
inline constexpr TabDescriptor Towers{1, "TowersView"};
inline constexpr TabDescriptor GrowDup{2, "GrowDupTab"};
inline constexpr TabDescriptor Colosseum{3, "ColosseumView"};
} // namespace TabType

// The sub-tabs of the growth dungeons.
namespace GrowDupTabType {
inline constexpr int64_t GrowDupSoul = 2;
inline constexpr int64_t GrowDupTitan = 3;
inline constexpr int64_t GrowDupWhirl = 4;
inline constexpr int64_t GrowDupCastle = 5;
} // namespace GrowDupTabType

} // namespace TowerConst
