#pragma once
#include "core/common/EventName.h"

// The cut-scene player's global events.
namespace Event {

// A cut-scene began, and ended.
inline constexpr EventName<> PLOT_PLAY_BEGIN{"PLOT_PLAY_BEGIN"};
inline constexpr EventName<> PLOT_PLAY_END{"PLOT_PLAY_END"};

} // namespace Event
