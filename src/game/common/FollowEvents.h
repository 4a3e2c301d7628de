#pragma once
#include "core/common/EventName.h"

namespace Event {
// The role stops following whoever it follows: sent by the joystick's model and by a feature
// that moves the role itself.
inline constexpr EventName<> FOLLOW_STOP{"FOLLOW_STOP"};
} // namespace Event
