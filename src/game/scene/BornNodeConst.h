#pragma once
#include <string_view>

// Named nodes of the born (the skeleton) and of weapon models.
namespace BornNodeConst {

// The node head and hair hang on.
inline constexpr std::string_view HEAD_NODE = "head_node";
// Provisional: the node above the head (titles hang there).
inline constexpr std::string_view TOP_NODE = "top_node";
// Provisional: the node of a weapon model that carries its glow.
inline constexpr std::string_view WEAPON_EFFECT_NODE = "weapon_effect_node";

// Provisional: where a tower's shots leave it, and where a directed impact lands on a body.
inline constexpr std::string_view FIRE_NODE = "fire_node";
inline constexpr std::string_view HIT_NODE = "hit_node";

} // namespace BornNodeConst
