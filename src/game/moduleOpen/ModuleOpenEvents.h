#pragma once
#include <cstdint>

#include "core/common/EventName.h"

// The unlock feature's global events.
namespace Event {

// A new function's icon finished flying into the HUD; its function id.
inline constexpr EventName<int64_t> MODULE_ICON_FLY_END{"MODULE_ICON_FLY_END"};

} // namespace Event
