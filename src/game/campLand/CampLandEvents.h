#pragma once
#include "core/common/EventName.h"

// The territory's global events.
namespace Event {

// Opens the faction intelligence window on its land tab (the territory frame's intelligence
// button).
inline constexpr EventName<> CAMP_LAND_OPEN_INFORMATION_VIEW{"CAMP_LAND_OPEN_INFORMATION_VIEW"};

} // namespace Event
