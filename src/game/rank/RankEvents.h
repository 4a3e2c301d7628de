#pragma once
#include <cstdint>

#include "core/common/EventName.h"

// Which ranking's award window to open; `isSec` opens it as a second-level window.
struct RankAwardRequest {
    int64_t rank_type = 0;
    bool isSec = false;
};

// The rankings' global events.
namespace Event {

inline constexpr EventName<RankAwardRequest> OPEN_RANK_AWARD_VIEW{"OPEN_RANK_AWARD_VIEW"};

} // namespace Event
