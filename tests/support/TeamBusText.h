#pragma once
#include <string>

#include "game/team/TeamConsts.h"
#include "game/team/TeamEvents.h"
#include "support/BusRecorder.h"

// The team's event arguments in recorded lines: a mission as its number, the create record as
// "{station=...}".
namespace TeamConsts {
inline std::string busText(const BusRecorder&, MissionType m) { return std::to_string(int(m)); }
} // namespace TeamConsts
inline std::string busText(const BusRecorder& rec, const TeamCreateParams& p) {
    return "{station=" + busText(rec, p.TeamStationId) + "}";
}
