#pragma once
#include <cstdint>

#include "core/common/EventName.h"

// Which award the award show window opens on: the number of stars and the floor.
struct AwardShowRequest {
    int tabType = 1;
    int64_t dupID = 0;
};

// The colosseum's global events.
namespace Event {

// The settlement window's leave buttons: leave the dungeon without asking.
inline constexpr EventName<> REQ_COLOSSEUM_EXIT_DUP{"REQ_COLOSSEUM_EXIT_DUP"};
// A star box of the colosseum tab.
inline constexpr EventName<AwardShowRequest> OPEN_AWARD_SHOW_VIEW{"OPEN_AWARD_SHOW_VIEW"};

} // namespace Event
