#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/base/TabDescriptor.h"

// The daily activities' constants.
namespace ActivityConst {

// The tabs of the daily hub window.
namespace TabType {
inline constexpr TabDescriptor DailyDo{1, "DailyDoView"};
inline constexpr TabDescriptor LimitActivityTab{2, "LimitActivityTab"};
// The random encounters.
inline constexpr TabDescriptor TavrinTab{4, "TavrinTab"};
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

// The limited activities other features name.
namespace LimitActivityId {
inline constexpr int64_t ThreeVsThree = 1004;
inline constexpr int64_t OneVsN = 1005;
inline constexpr int64_t CampWar = 1006;
} // namespace LimitActivityId

// The stage within a running contest.
namespace LimitSubState {
inline constexpr int64_t None = 0;
inline constexpr int64_t SignUp = 1;
inline constexpr int64_t JingCai = 2; // betting
inline constexpr int64_t Fight = 3;
} // namespace LimitSubState

// The language text of a sub-state; none for another value.
std::optional<std::string> getSubStateStr(int64_t subState);

} // namespace ActivityConst
