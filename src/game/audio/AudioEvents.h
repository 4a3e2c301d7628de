#pragma once
#include "core/common/EventName.h"

// The boss music's global events; the features of the boss areas send them.
namespace Event {

// The player entered a boss area; a new boss track replaces the one playing.
inline constexpr EventName<> ENTER_BOSS_AREA{"ENTER_BOSS_AREA"};
inline constexpr EventName<> LEAVE_BOSS_AREA{"LEAVE_BOSS_AREA"};
// Draw another boss track, as on entering.
inline constexpr EventName<> UPDATE_BOSS_MUSIC{"UPDATE_BOSS_MUSIC"};
// Take the boss track off in any scene.
inline constexpr EventName<> STOP_BOSS_MUSIC{"STOP_BOSS_MUSIC"};

} // namespace Event
