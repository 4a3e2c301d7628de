#pragma once
#include <cstdint>
#include <optional>

// One forced move handed to an actor.
struct ExMoveVo {
    // A kind of `MoveConst::ExMoveType`.
    std::optional<int> type;
    // The end point.
    std::optional<double> posX;
    std::optional<double> posZ;
    // Ms; 0 lets the actor use its own speed.
    int64_t moveTime = 0;
};
