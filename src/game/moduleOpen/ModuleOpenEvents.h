#pragma once
#include <cstdint>

#include "core/common/EventName.h"

// The unlock feature's global events.
namespace Event {

// A new function's icon finished flying into the HUD; its function id.
inline constexpr EventName<int64_t> MODULE_ICON_FLY_END{"MODULE_ICON_FLY_END"};
// Heard by the unlock feature: the preview of the functions still to unlock.
inline constexpr EventName<> OPEN_MODULE_OPEN_VIEW{"OPEN_MODULE_OPEN_VIEW"};
// The main menu's red point of a function id: a feature asks for it (heard by the HUD's
// controller), and the menu's model announces a change.
inline constexpr EventName<int64_t, bool> SET_MAIN_MENU_REDPOINTS_STATE{"SET_MAIN_MENU_REDPOINTS_STATE"};
inline constexpr EventName<int64_t, bool> MAIN_MENU_REDPOINTS_CHANGE{"MAIN_MENU_REDPOINTS_CHANGE"};

} // namespace Event
