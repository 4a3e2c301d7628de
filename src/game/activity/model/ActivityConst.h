#pragma once
#include "game/base/TabDescriptor.h"

// The daily activities' constants.
namespace ActivityConst {

// The tabs of the daily hub window.
namespace TabType {
inline constexpr TabDescriptor DailyDo{1, "DailyDoView"};
inline constexpr TabDescriptor LimitActivityTab{2, "LimitActivityTab"};
inline constexpr TabDescriptor BeStrongTab{5, "BeStrongTab"};
} // namespace TabType

// The state of an award.
enum class AwardStatus : int {
    NotEnable = 0, // not claimable
    Enable = 1,    // claimable
    Finish = 2,    // claimed, nothing left
};

} // namespace ActivityConst
