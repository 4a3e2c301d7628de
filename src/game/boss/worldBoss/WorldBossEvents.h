#pragma once

#include "core/common/EventName.h"

// The world boss's global events.
namespace Event {

// The player asks to follow the target of the team leader or of the assisted player.
inline constexpr EventName<> REQUEST_FOLLOW_ASSIST{"REQUEST_FOLLOW_ASSIST"};

} // namespace Event
