#pragma once
#include "core/common/EventName.h"

// The limited offer's global events.
namespace Event {

// The offer's gifts changed.
inline constexpr EventName<> SKY_PREFERENTIAL_INFO_UPDATE{"SKY_PREFERENTIAL_INFO_UPDATE"};
// Heard by the offer feature: its window.
inline constexpr EventName<> OPEN_SKY_PREFERENTIAL_VIEW{"OPEN_SKY_PREFERENTIAL_VIEW"};

} // namespace Event
