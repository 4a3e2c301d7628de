#pragma once
#include <cstdint>

#include "core/common/EventName.h"

namespace Event {

// Asks the payment service to pay for the goods id.
inline constexpr EventName<int64_t> REQUEST_RECHARGE_MONEY{"REQUEST_RECHARGE_MONEY"};

} // namespace Event
