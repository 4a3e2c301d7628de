#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/common/EventName.h"

// The debug tools' events: the GM console's lines and windows, and the requests of the
// client's debug commands, which carry the values typed.
// The two words that follow the console's resolution command.
struct ResolutionRecord {
    std::string width;
    std::string height;
};

namespace Event {

inline constexpr EventName<ResolutionRecord> REQUEST_CHANGE_RESOLUTION{"REQUEST_CHANGE_RESOLUTION"};

// A line for the debug controller, and whether to toast it first.
inline constexpr EventName<std::string, bool> DEBUG_SEND_MSG{"DEBUG_SEND_MSG"};
// The GM console's toggle: the GM entry button, the debug log view and the HUD skill panel's
// GM button raise it.
inline constexpr EventName<> DEBUG_OPEN_DEBUG_VIEW{"DEBUG_OPEN_DEBUG_VIEW"};
inline constexpr EventName<> DEBUG_OPEN_AUDIO_VIEW{"DEBUG_OPEN_AUDIO_VIEW"};

inline constexpr EventName<double> REQUEST_CHANGE_RENDERER_QUALITY{"REQUEST_CHANGE_RENDERER_QUALITY"};
inline constexpr EventName<> REQUEST_AUTO_INIT_BASE{"REQUEST_AUTO_INIT_BASE"};
inline constexpr EventName<> REQUEST_CHANGE_SHOW_SCENE_GRID{"REQUEST_CHANGE_SHOW_SCENE_GRID"};
inline constexpr EventName<> REQUEST_CHANGE_SHOW_NAVMESH{"REQUEST_CHANGE_SHOW_NAVMESH"};
inline constexpr EventName<> REQUEST_CHANGE_SHOW_OBJ_BOUNDING{"REQUEST_CHANGE_SHOW_OBJ_BOUNDING"};
// Absent when the argument was not a number.
inline constexpr EventName<std::optional<double>> REQUEST_CHANGE_HORSE{"REQUEST_CHANGE_HORSE"};
inline constexpr EventName<double> REQUEST_CHANGE_ATTACK_SPEED{"REQUEST_CHANGE_ATTACK_SPEED"};
inline constexpr EventName<std::optional<double>> REQUEST_CHANGE_WING{"REQUEST_CHANGE_WING"};
// Head, hair, upper body, lower body and the two further look ids, as typed.
inline constexpr EventName<std::array<double, 6>> REQUEST_CHANGE_MODEL{"REQUEST_CHANGE_MODEL"};
inline constexpr EventName<> REQUEST_ENTER_FIGHT_STATE{"REQUEST_ENTER_FIGHT_STATE"};
inline constexpr EventName<std::optional<double>> REQUEST_CHANGE_MOVE_MODE{"REQUEST_CHANGE_MOVE_MODE"};
// Right hand, then left hand.
inline constexpr EventName<std::array<double, 2>> REQUEST_CHANGE_WEAPON{"REQUEST_CHANGE_WEAPON"};
inline constexpr EventName<std::array<double, 2>> REQUEST_CHANGE_GROW_WEAPON{"REQUEST_CHANGE_GROW_WEAPON"};
inline constexpr EventName<> REQUEST_CHANGE_EFFECT_SHOW{"REQUEST_CHANGE_EFFECT_SHOW"};
inline constexpr EventName<double> REQUEST_ADJUST_SHOW_PLAYER_COUNT{"REQUEST_ADJUST_SHOW_PLAYER_COUNT"};
inline constexpr EventName<double> REQUEST_ADJUST_SHOW_MONSTER_COUNT{"REQUEST_ADJUST_SHOW_MONSTER_COUNT"};
inline constexpr EventName<double> REQUEST_CHANGE_FPS{"REQUEST_CHANGE_FPS"};
inline constexpr EventName<double> REQUEST_CHANGE_FPS_MIN{"REQUEST_CHANGE_FPS_MIN"};
inline constexpr EventName<> REQUEST_CHANGE_VERTEX_LIGHTS{"REQUEST_CHANGE_VERTEX_LIGHTS"};
inline constexpr EventName<> REQUEST_CHANGE_TOUCH_SHAPE_SHOW{"REQUEST_CHANGE_TOUCH_SHAPE_SHOW"};
inline constexpr EventName<> REQUEST_CHANGE_HIT_SHAPE_SHOW{"REQUEST_CHANGE_HIT_SHAPE_SHOW"};
// An armour newly activated (the developer key walks the armour ids); the armour feature's.
inline constexpr EventName<int64_t> ARMOR_NEW_ACTIVE{"ARMOR_NEW_ACTIVE"};

} // namespace Event
