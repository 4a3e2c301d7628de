#pragma once
#include "core/common/EventName.h"

// The titles' global events.
namespace Event {

// Heard by the title feature: the window of the titles that ran out.
inline constexpr EventName<> OPEN_TITLE_EXPIRE_VIEW{"OPEN_TITLE_EXPIRE_VIEW"};

} // namespace Event
