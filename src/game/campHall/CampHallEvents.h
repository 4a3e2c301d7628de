#pragma once
#include <cstdint>

#include "core/common/EventName.h"

namespace Event {

// The campfire party runs here: a dance period opens (once while it is open).
inline constexpr EventName<> CAMP_FIRE_DANCE_START{"CAMP_FIRE_DANCE_START"};
// The dance period closes.
inline constexpr EventName<> CAMP_FIRE_DANCE_END{"CAMP_FIRE_DANCE_END"};
// The party panel's dance button asks for a dance slot.
inline constexpr EventName<> CAMP_FIRE_DANCE_REQUEST_JOIN{"CAMP_FIRE_DANCE_REQUEST_JOIN"};
// Asks to leave the campfire dance: the joystick's double tap or hold, the panel's dance
// button, the party ending.
inline constexpr EventName<> CAMP_FIRE_DANCE_REQUEST_EXIT{"CAMP_FIRE_DANCE_REQUEST_EXIT"};
// Opens the faction function tab container on a function type.
inline constexpr EventName<int64_t> CAMP_OPEN_FUNC_VIEW{"CAMP_OPEN_FUNC_VIEW"};

} // namespace Event
