#pragma once
#include <cstdint>

#include "core/common/EventName.h"

namespace Event {

// The joystick's double tap or hold asks to leave the campfire dance.
inline constexpr EventName<> CAMP_FIRE_DANCE_REQUEST_EXIT{"CAMP_FIRE_DANCE_REQUEST_EXIT"};
// The campfire party opens a dance period (none opens while one is open).
inline constexpr EventName<> CAMP_FIRE_DANCE_START{"CAMP_FIRE_DANCE_START"};
// Opens the faction function tab container on a function type.
inline constexpr EventName<int64_t> CAMP_OPEN_FUNC_VIEW{"CAMP_OPEN_FUNC_VIEW"};

} // namespace Event
