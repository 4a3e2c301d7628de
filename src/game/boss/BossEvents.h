#pragma once
#include "core/common/EventName.h"

// The boss modes' global events.
namespace Event {

// The target boss of the current boss mode changed.
inline constexpr EventName<> SELECT_TARGET_BOSS_CHANGE{"SELECT_TARGET_BOSS_CHANGE"};

} // namespace Event
