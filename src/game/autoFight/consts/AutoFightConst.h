#pragma once
#include <cstdint>

// Constants of the auto-battle strategies.
namespace AutoFightConst {

// How long the strategies wait for a target's hit points to change before they give it up, ms.
inline constexpr int64_t CHECK_HP_TIME = 30000;
// The planar reach within which a healer looks for a teammate to heal, world units.
inline constexpr double FRIEND_PLAYER_CHECK_DIS = 1200;

} // namespace AutoFightConst
