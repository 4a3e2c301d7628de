#pragma once
#include <cstdint>

// The item constants.
namespace PropsConst {

// Item qualities, as item rows carry them; higher is better.
namespace ColorType {
inline constexpr int64_t WHITE = 1;
inline constexpr int64_t GREEN = 2;
inline constexpr int64_t BLUE = 3;
inline constexpr int64_t PURPLE = 4;
inline constexpr int64_t ORANGE = 5;
inline constexpr int64_t RED = 6;
} // namespace ColorType

} // namespace PropsConst
