#pragma once
#include <cstdint>
#include <optional>

#include "core/common/EventName.h"

// The dungeon hub's global events.
namespace Event {

// A red point of a dungeon-hub tab changed.
inline constexpr EventName<> DUP_RED_UPDATE{"DUP_RED_UPDATE"};
// Closes the dungeon hub.
inline constexpr EventName<> CLOSE_TOWER_VIEW{"CLOSE_TOWER_VIEW"};
// Every drop of the scene has been picked up.
inline constexpr EventName<> REQUEST_PICK_UP_FINISH{"REQUEST_PICK_UP_FINISH"};
// Heard by the tower activity: its window (the page to show).
inline constexpr EventName<std::optional<int64_t>> OPEN_TOWER_ACTIVITY_VIEW{"OPEN_TOWER_ACTIVITY_VIEW"};

} // namespace Event
