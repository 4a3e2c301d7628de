#pragma once
#include "core/common/EventName.h"

namespace Event {
// The faction boss came up or went in the own base; the HUD rebuilds its panel list.
inline constexpr EventName<> CAMP_BOSS_STATE_CHANGE{"CAMP_BOSS_STATE_CHANGE"};
} // namespace Event
