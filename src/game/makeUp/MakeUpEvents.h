#pragma once
#include "core/common/EventName.h"

namespace Event {

// The own role has mounted a war armour; `getMakeUpID` of its record reports it.
inline constexpr EventName<> MAKE_UP_COMPLETE{"MAKE_UP_COMPLETE"};

} // namespace Event
