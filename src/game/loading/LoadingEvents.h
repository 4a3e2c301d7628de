#pragma once
#include "core/common/EventName.h"

// The loading screens' events.
namespace Event {

// The world-loading screen has gone.
inline constexpr EventName<> CLOSE_LOADING_VIEW{"CLOSE_LOADING_VIEW"};

} // namespace Event
