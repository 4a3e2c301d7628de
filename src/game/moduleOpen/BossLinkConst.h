#pragma once
#include <cstdint>

// The boss constant the router's table reads; the rest are in game/boss/BossConst.h.
namespace BossConst {

// The item template of the world-boss count card.
inline constexpr int64_t WORLDBOSS_COUNT_CARD = 1010014;

} // namespace BossConst
