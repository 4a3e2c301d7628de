#pragma once

#include "core/common/EventName.h"

// The investment event's and month cards' global events.
namespace Event {

// The monthly or the weekly offer's new-gift flag changed.
inline constexpr EventName<> PREFERENTIAL_NEW_GIFT_UPDATE{"PREFERENTIAL_NEW_GIFT_UPDATE"};

} // namespace Event
