#pragma once
#include "core/common/EventName.h"

// The faction's global events.
namespace Event {

// The own faction has changed.
inline constexpr EventName<> CAMP_CHANGE_SUCCESS{"CAMP_CHANGE_SUCCESS"};

} // namespace Event
