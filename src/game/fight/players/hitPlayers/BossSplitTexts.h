#pragma once
#include <array>

// The strikes of a boss's split damage text, seconds, each after the one before.
inline constexpr std::array<double, 4> kBossSplitDelays = {0.05, 0.32, 0.56, 1.0};
