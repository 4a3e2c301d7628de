#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The team's constants.
namespace TeamConsts {

// The text of a team mission. The mission table has not shipped, so no mission has a text
// yet and every id answers none.
inline std::optional<std::string> getMissionStr(int64_t /*missionId*/) { return std::nullopt; }

// The mission a team is formed for; none while the team has not chosen one. Provisional
// values until the team feature fixes them.
enum class MissionType : int { None = 0, CampTask = 1, CampLandAtk = 2, CampLandLvlUp = 3 };

// Which side an in-scene panel shows: the activity's own or the task trace.
enum class AutoState : int { AUTO = 1, TASK = 2 };

} // namespace TeamConsts
