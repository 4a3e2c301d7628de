#pragma once
#include "core/common/EventName.h"

// The team's global events.
namespace Event {

// Opens the player's team window (heard by the team feature).
inline constexpr EventName<> OPEN_TEAM_VIEW{"OPEN_TEAM_VIEW"};
// Stops following the leader of the player's group.
inline constexpr EventName<> TEAM_FOLLOW_STOP{"TEAM_FOLLOW_STOP"};

} // namespace Event
