#pragma once
#include "core/common/EventName.h"

// The tutorial's global events.
namespace Event {

// The tutorial asks for the exit button to be highlighted.
inline constexpr EventName<> GUIDE_EVENT_DUP_CLOSE{"GUIDE_EVENT_DUP_CLOSE"};
// Closes the highlight the tutorial opened.
inline constexpr EventName<> CLOSE_GUIDE_EFFECT{"CLOSE_GUIDE_EFFECT"};

} // namespace Event
