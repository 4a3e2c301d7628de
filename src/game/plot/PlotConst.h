#pragma once
#include <array>
#include <cstdint>

// The scripted sequences' constants.
namespace PlotConst {

// The faction boss's sequences (ids ours until the plot table names them).
inline constexpr std::array<int64_t, 3> CAMP_BOSS_PLOT_LIST{7001, 7002, 7003};

} // namespace PlotConst
