#pragma once
#include "core/ui/TabDescriptor.h"

// The figure window's constants.
namespace FigureConst {

// The tabs of the figure window.
namespace TabType {
inline constexpr TabDescriptor Wing{1, "WingView"};
inline constexpr TabDescriptor WeaponTab{3, "RightWeaponTab"};
} // namespace TabType

} // namespace FigureConst
