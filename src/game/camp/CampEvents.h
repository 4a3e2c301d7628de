#pragma once
#include <cstdint>

#include "core/common/EventName.h"

// The faction's global events.
namespace Event {

// The own faction has changed.
inline constexpr EventName<> CAMP_CHANGE_SUCCESS{"CAMP_CHANGE_SUCCESS"};
// A boss mode's new target boss for the assist: (assist state, boss tid).
inline constexpr EventName<int, int64_t> CAMP_ASSIST_TARGET_CHANGE{"CAMP_ASSIST_TARGET_CHANGE"};

// Asks the faction service for a recommended faction to join.
inline constexpr EventName<> CAMP_REQ_RECOMMEND{"CAMP_REQ_RECOMMEND"};

} // namespace Event
