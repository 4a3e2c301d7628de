#pragma once
#include <cstdint>

#include "core/common/EventName.h"

// The faction's global events.
namespace Event {

// The own faction has changed.
inline constexpr EventName<> CAMP_CHANGE_SUCCESS{"CAMP_CHANGE_SUCCESS"};
// A boss mode's new target boss for the assist: (assist state, boss tid).
inline constexpr EventName<int, int64_t> CAMP_ASSIST_TARGET_CHANGE{"CAMP_ASSIST_TARGET_CHANGE"};

// Asks the faction service for a recommended faction to join.
inline constexpr EventName<> CAMP_REQ_RECOMMEND{"CAMP_REQ_RECOMMEND"};
// Heard by the windows' owners: the assist thank-you letters, the mine's rewards and log.
inline constexpr EventName<> OPEN_CAMP_ASSIST_TANKS{"OPEN_CAMP_ASSIST_TANKS"};
inline constexpr EventName<> OPEN_CAMP_MINE_GET_AWARD_VIEW{"OPEN_CAMP_MINE_GET_AWARD_VIEW"};
inline constexpr EventName<> OPEN_CAMP_MINE_LOG_VIEW{"OPEN_CAMP_MINE_LOG_VIEW"};

} // namespace Event
