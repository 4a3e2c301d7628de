#pragma once
#include <cstdint>

// Item qualities, as item rows carry them; higher is better. The colour helpers key on them.
namespace ItemQuality {
inline constexpr int64_t WHITE = 1;
inline constexpr int64_t GREEN = 2;
inline constexpr int64_t BLUE = 3;
inline constexpr int64_t PURPLE = 4;
inline constexpr int64_t ORANGE = 5;
inline constexpr int64_t RED = 6;
} // namespace ItemQuality
