#pragma once
#include <cstdint>
#include <optional>

#include "core/common/EventName.h"
#include "game/team/TeamConsts.h"

// What a team is created for beyond its mission: the station of a territory dungeon.
struct TeamCreateParams {
    std::optional<int64_t> TeamStationId;
};

// The team's global events.
namespace Event {

// Opens the player's team window (heard by the team feature).
inline constexpr EventName<> OPEN_TEAM_VIEW{"OPEN_TEAM_VIEW"};
// Stops following the leader of the player's group.
inline constexpr EventName<> TEAM_FOLLOW_STOP{"TEAM_FOLLOW_STOP"};
// Creates a team for the mission; the two numbers belong to the team service (0, 0 from the
// chat and the territory).
inline constexpr EventName<TeamConsts::MissionType, int64_t, int64_t, TeamCreateParams> TEAM_CREATE{"TEAM_CREATE"};
// The team window closed.
inline constexpr EventName<> TEAM_VIEW_CLOSE{"TEAM_VIEW_CLOSE"};

} // namespace Event
