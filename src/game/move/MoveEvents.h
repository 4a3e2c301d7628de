#pragma once
#include <cstdint>
#include <vector>

#include "core/common/EventName.h"
#include "engine/math/Vector3.h"
#include "game/scene/LivethingConst.h"

// What `WALK_START_STEP` carries: the actor that steps, the points of its path and the kind of
// movement (`MoveConst::MoveType`).
struct WalkStartStepRecord {
    LivethingConst::LivethingType type = LivethingConst::Player;
    int64_t id = 0;
    std::vector<engine::Vector3> path;
    int moveType = 0;
};

namespace Event {

// An actor starts a step along the path (global); the own role's movement sync reports it.
inline constexpr EventName<WalkStartStepRecord> WALK_START_STEP{"WALK_START_STEP"};

} // namespace Event
