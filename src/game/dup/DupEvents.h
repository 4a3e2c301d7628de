#pragma once
#include "core/common/EventName.h"

// The dungeon hub's global events.
namespace Event {

// A red point of a dungeon-hub tab changed.
inline constexpr EventName<> DUP_RED_UPDATE{"DUP_RED_UPDATE"};

} // namespace Event
