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

// The state of a limited-time activity.
enum class LimitActivityState : int {
    NotStar = 0, // not started
    Star = 1,    // running
    Over = 2,
    NotOpen = 99, // its function is locked
};

} // namespace ActivityConst
