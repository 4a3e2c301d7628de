#pragma once
#include <cstdint>

#include "core/utils/ItemQuality.h"

// The item constants.
namespace PropsConst {

// Item qualities, as item rows carry them; higher is better.
namespace ColorType = ::ItemQuality;

// The kinds of bonus that raised an item gain (`key` of its source list). Provisional numbers:
// the server's numbering of these kinds is not known yet.
namespace Addition {
inline constexpr int64_t Knighthood = 1;
inline constexpr int64_t Buff = 2;
} // namespace Addition

} // namespace PropsConst
