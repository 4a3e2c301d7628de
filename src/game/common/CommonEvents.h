#pragma once
#include "core/common/EventName.h"

// The common folder's global events.
namespace Event {

// The debug console starts the frame-rate governor, or stops it.
inline constexpr EventName<> START_FRAME_OPTIMIZE{"START_FRAME_OPTIMIZE"};
inline constexpr EventName<> STOP_FRAME_OPTIMIZE{"STOP_FRAME_OPTIMIZE"};

} // namespace Event
