#pragma once
#include "game/base/TabDescriptor.h"

// The bag's constants.
namespace BagConst {

// The right-hand tabs of the bag window.
namespace RightTabType {
inline constexpr TabDescriptor Main{1, "BagMainTab"};
} // namespace RightTabType

} // namespace BagConst
