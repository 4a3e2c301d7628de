#pragma once
#include "core/common/EventName.h"

namespace Event {

// The joystick's double tap or hold asks to leave the campfire dance.
inline constexpr EventName<> CAMP_FIRE_DANCE_REQUEST_EXIT{"CAMP_FIRE_DANCE_REQUEST_EXIT"};

} // namespace Event
