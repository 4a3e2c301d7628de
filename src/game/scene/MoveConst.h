#pragma once

// How actors move; the values only need to differ within their kind.
namespace MoveConst {

// What a step is: a step on the ground, a take-off, a landing.
namespace MoveType {
inline constexpr int Move = 1;
inline constexpr int JumpUp = 2;
inline constexpr int JumpDown = 3;
} // namespace MoveType

// The pace of an actor on foot.
namespace MoveModeType {
inline constexpr int Move = 1;
inline constexpr int Sprint = 2;
} // namespace MoveModeType

} // namespace MoveConst
