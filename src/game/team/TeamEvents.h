#pragma once
#include "core/common/EventName.h"

// The team's global events.
namespace Event {

// Stops following the leader of the player's group.
inline constexpr EventName<> TEAM_FOLLOW_STOP{"TEAM_FOLLOW_STOP"};

} // namespace Event
