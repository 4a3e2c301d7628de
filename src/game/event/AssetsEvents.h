#pragma once
#include "core/common/EventName.h"

namespace Event {

// The currency (`CurrencyType`) is short: the shop's shortage prompt.
inline constexpr EventName<int> ASSETS_ALERT{"ASSETS_ALERT"};

} // namespace Event
