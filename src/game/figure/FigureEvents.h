#pragma once
#include "core/common/EventName.h"

// The figure folder's global events; its open events wait in game/event/Event.h, which the
// function-id router includes.
namespace Event {

// A figure tab's red point changed: the tab type and its state.
inline constexpr EventName<int, bool> UPDATE_FIGURE_REDPOINTS{"UPDATE_FIGURE_REDPOINTS"};
// The wing soul window was closed by its close button.
inline constexpr EventName<> CLOSE_WING_SOUL_VIEW{"CLOSE_WING_SOUL_VIEW"};

} // namespace Event
