#pragma once
#include <string_view>

// Animation priorities and the generic action names.
namespace ActionConst {

namespace AnimationProprity {
// The priority every stage animation plays at.
inline constexpr int BASE = 0;
} // namespace AnimationProprity

namespace Actions {
inline constexpr std::string_view IDLE = "idle";
} // namespace Actions

} // namespace ActionConst
