#pragma once
#include <string>

#include "core/common/EventName.h"

// The debug console's events.
// The two words that follow the console's resolution command.
struct ResolutionRecord {
    std::string width;
    std::string height;
};

namespace Event {

inline constexpr EventName<ResolutionRecord> REQUEST_CHANGE_RESOLUTION{"REQUEST_CHANGE_RESOLUTION"};

} // namespace Event
