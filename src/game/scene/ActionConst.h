#pragma once
#include <string_view>

#include "game/scene/StateConsts.h"

class LivethingVo;

// Animation priorities and the generic action names.
namespace ActionConst {

namespace AnimationProprity {
// The priority every stage animation plays at.
inline constexpr int BASE = 0;
} // namespace AnimationProprity

namespace Actions {
inline constexpr std::string_view IDLE = "idle";
inline constexpr std::string_view RUN = "run";
inline constexpr std::string_view ATTACK = "attack";
inline constexpr std::string_view SING = "sing";
inline constexpr std::string_view JUMP = "jump";
inline constexpr std::string_view FLY = "fly";
inline constexpr std::string_view DEAD = "dead";
inline constexpr std::string_view COLLECT = "collect";
} // namespace Actions

// The animation an actor of the record plays in the action state; every model names its clips
// alike, so the record does not change it yet. A state without a clip of its own stands idle.
inline std::string_view getAnimationName(const LivethingVo& /*record*/, StateConsts::States state) {
    using StateConsts::States;
    switch (state) {
        case States::Move: return Actions::RUN;
        case States::Attack: return Actions::ATTACK;
        case States::Sing: return Actions::SING;
        case States::Jump: return Actions::JUMP;
        case States::Fly: return Actions::FLY;
        case States::Dead: return Actions::DEAD;
        case States::Collect: return Actions::COLLECT;
        default: return Actions::IDLE;
    }
}

} // namespace ActionConst
