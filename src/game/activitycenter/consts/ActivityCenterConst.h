#pragma once
#include "core/ui/TabDescriptor.h"

// The activity centre's constants.
namespace ActivityCenterConst {

// The tabs of the activity centre window; the second is never shown.
namespace TabType {
inline constexpr TabDescriptor One{1, "AccumulationRechargeView"};
inline constexpr TabDescriptor Two{2, "AccumulationRechargeView"};
} // namespace TabType

} // namespace ActivityCenterConst
