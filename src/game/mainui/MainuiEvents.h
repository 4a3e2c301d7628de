#pragma once
#include "core/common/EventName.h"

// The HUD's global events.
namespace Event {

// The right-hand trace panel was folded or unfolded.
inline constexpr EventName<> TEAM_PANEL_CHANGE{"TEAM_PANEL_CHANGE"};

} // namespace Event
