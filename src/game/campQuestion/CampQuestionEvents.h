#pragma once

#include "core/common/EventName.h"

// The campfire party's global events.
namespace Event {

// The party's state changed for the player, or the player entered or left its activity area:
// the HUD chooses its views again.
inline constexpr EventName<> CAMP_PARTY_STATE_CHANGE{"CAMP_PARTY_STATE_CHANGE"};
// The own character was credited with a right answer: the HUD plays its effect.
inline constexpr EventName<> MAIN_PLAY_CAMP_QUESTION{"MAIN_PLAY_CAMP_QUESTION"};
// The quiz window opened and closed.
inline constexpr EventName<> CAMP_QUESTION_VIEW_OPEN{"CAMP_QUESTION_VIEW_OPEN"};
inline constexpr EventName<> CAMP_QUESTION_VIEW_EIXT{"CAMP_QUESTION_VIEW_EIXT"};

} // namespace Event
