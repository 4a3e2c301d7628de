#pragma once
#include "core/common/EventName.h"

// The costumes' global events.
namespace Event {

// Heard by the costume feature: the window of the costumes that ran out.
inline constexpr EventName<> OPEN_FASHION_EXPIRE_VIEW{"OPEN_FASHION_EXPIRE_VIEW"};

} // namespace Event
