#pragma once
#include <array>
#include <cstdint>

// The personal daily quiz's constants.
namespace ExamConst {

// The score bar's position (0 to 500) of tier 0 (none) to tier 8; tiers 7 and 8 fill it.
inline constexpr std::array<double, 9> PB_PROSS{0, 51, 125, 200, 275, 350, 423, 500, 500};
inline constexpr double PB_MAX = 500;
// The VIP level one-key completion takes, and the role level from which it is offered.
inline constexpr int64_t VIP_LV = 4;
inline constexpr int64_t VIP_ROLE_LV = 90;

} // namespace ExamConst
