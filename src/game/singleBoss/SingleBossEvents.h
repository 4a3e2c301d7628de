#pragma once

#include "core/common/EventName.h"

// The ancient prison's global events.
namespace Event {

// The player left an ancient-prison scene; nobody answers it.
inline constexpr EventName<> EXIT_DUP_SUCCESS{"EXIT_DUP_SUCCESS"};

} // namespace Event
