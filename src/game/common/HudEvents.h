#pragma once
#include <cstdint>
#include <optional>

#include "core/common/EventName.h"

// The HUD's global events that the folders under it raise or hear.
namespace Event {

// Heard by the HUD: plays its task-finished effect.
inline constexpr EventName<> MAIN_PLAY_FINISH_TASK_EFFECT{"MAIN_PLAY_FINISH_TASK_EFFECT"};

// The right-hand trace panel was folded or unfolded.
inline constexpr EventName<> TEAM_PANEL_CHANGE{"TEAM_PANEL_CHANGE"};

// The HUD's model: the left column's icons were folded or unfolded.
inline constexpr EventName<> MAIN_SHRINK_STATE_CHANGE{"MAIN_SHRINK_STATE_CHANGE"};

// Heard by the HUD controller: the chat strip comes and goes.
inline constexpr EventName<> SHOW_MAIN_CHAT_VIEW{"SHOW_MAIN_CHAT_VIEW"};
inline constexpr EventName<> HIDE_MAIN_CHAT_VIEW{"HIDE_MAIN_CHAT_VIEW"};

// Sent by the HUD controller after every build of the mode's views.
inline constexpr EventName<std::optional<bool>, bool> MAIN_UI_FINISH{"MAIN_UI_FINISH"};

// A feature switches its own HUD icon on or off (function id).
inline constexpr EventName<int64_t> ADD_MAIN_UI_ICON{"ADD_MAIN_UI_ICON"};
inline constexpr EventName<int64_t> REMOVE_MAIN_UI_ICON{"REMOVE_MAIN_UI_ICON"};

// The HUD's sub-controllers: a request to close every interaction view; the boss-watch mark
// of the player head.
inline constexpr EventName<> CLOSE_ALL_THING_INTERACTIVE_VIEW{"CLOSE_ALL_THING_INTERACTIVE_VIEW"};
inline constexpr EventName<bool> SHOW_OR_HIDE_WATCH_BOSS_BORN{"SHOW_OR_HIDE_WATCH_BOSS_BORN"};

// The skill panel asks for the growth titan dungeon's rune bag.
inline constexpr EventName<> OPEN_RUNE_BAG_VIEW{"OPEN_RUNE_BAG_VIEW"};

// The campfire dance camera: the skill panel's buttons send their index 0 to 3, the party
// panel -1 when it closes.
inline constexpr EventName<int> CAMP_FIRE_DANCE_CHANGE_CAMERA{"CAMP_FIRE_DANCE_CHANGE_CAMERA"};

} // namespace Event
