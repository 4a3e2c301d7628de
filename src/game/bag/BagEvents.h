#pragma once
#include "core/common/EventName.h"

// The bag's global events.
namespace Event {

// Item-obtained pop-ups are held back while the last flag was false and show again on true.
inline constexpr EventName<bool> DUP_EXIT_PROPS_GET_STATE_CHANGE{"DUP_EXIT_PROPS_GET_STATE_CHANGE"};

} // namespace Event
