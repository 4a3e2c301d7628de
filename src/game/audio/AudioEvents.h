#pragma once
#include <cstdint>

#include "core/common/EventName.h"

// The boss music's global events; the features of the boss areas send them.
namespace Event {

// The player entered or left the area of a boss (its tid); entering, a new boss track
// replaces the one playing. The boss hub hears them too.
inline constexpr EventName<int64_t> ENTER_BOSS_AREA{"ENTER_BOSS_AREA"};
inline constexpr EventName<int64_t> LEAVE_BOSS_AREA{"LEAVE_BOSS_AREA"};
// Draw another boss track, as on entering.
inline constexpr EventName<> UPDATE_BOSS_MUSIC{"UPDATE_BOSS_MUSIC"};
// Take the boss track off in any scene.
inline constexpr EventName<> STOP_BOSS_MUSIC{"STOP_BOSS_MUSIC"};

} // namespace Event
