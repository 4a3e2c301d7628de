#pragma once
#include "core/common/EventName.h"

// The daily activities' global events.
namespace Event {

// The HUD's activity entry is to be chosen again: after the HUD is built and after every
// change of activity state.
inline constexpr EventName<> UPDATE_ACTIVITY_ENTER_ICON{"UPDATE_ACTIVITY_ENTER_ICON"};

} // namespace Event
