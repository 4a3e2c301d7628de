#pragma once
#include "core/common/EventName.h"
#include "game/findPath/FindVo.h"

namespace Event {

// Asks the path finder to travel.
inline constexpr EventName<FindVo> FIND_ELEMENT{"FIND_ELEMENT"};

} // namespace Event
