#pragma once
#include "core/ui/TabDescriptor.h"

// The investment event's constants.
namespace InvestmentActivityConst {

// The tabs of the investment window.
namespace TabType {
inline constexpr TabDescriptor MoonCard{1, "MoonCardTab"};
inline constexpr TabDescriptor LayBossInvestMent{2, "LayBossInvestMentTab"};
inline constexpr TabDescriptor TowerInvestMent{3, "TowerInvestMentTab"};
} // namespace TabType

} // namespace InvestmentActivityConst
