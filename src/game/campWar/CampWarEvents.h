#pragma once
#include "core/common/EventName.h"

// The faction war's global events.
namespace Event {

// Auto-battle sends the player to an armour collect point.
inline constexpr EventName<> READY_TO_MAKE_UP{"READY_TO_MAKE_UP"};

} // namespace Event
