#pragma once
#include <cstdint>

#include "core/common/EventName.h"

// The unlock feature's global events.
namespace Event {

// A new function's icon finished flying into the HUD; its function id.
inline constexpr EventName<int64_t> MODULE_ICON_FLY_END{"MODULE_ICON_FLY_END"};
// Heard by the unlock feature: the preview of the functions still to unlock.
inline constexpr EventName<> OPEN_MODULE_OPEN_VIEW{"OPEN_MODULE_OPEN_VIEW"};

} // namespace Event
