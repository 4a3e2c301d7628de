#pragma once

// How actors move; the values only need to differ within their kind.
namespace MoveConst {

// What a step is: a step on the ground, a take-off, a landing.
namespace MoveType {
inline constexpr int Move = 1;
inline constexpr int JumpUp = 2;
inline constexpr int JumpDown = 3;
// A walk back to where the server saw the actor.
inline constexpr int Revise = 4;
// The landing of a jump slash, reported before its second settlement.
inline constexpr int JumpCut = 5;
} // namespace MoveType

// The pace of an actor on foot.
namespace MoveModeType {
inline constexpr int Move = 1;
inline constexpr int Sprint = 2;
} // namespace MoveModeType

// Forced moves of a struck actor.
namespace ExMoveType {
inline constexpr int BePush = 1;
inline constexpr int BeHitFly = 2;
inline constexpr int Jump = 3;
} // namespace ExMoveType

// Ours: the own character's walking speed when its record gives none (world units per
// second), the reach within which an interaction or a request point counts as reached, and
// the speed of a pushed target carried along with its caster.
inline constexpr double DEFAULT_MOVE_SPEED = 350;
inline constexpr double DEFAULT_INTERACTIVE_CHECK_DIS = 150;
inline constexpr double MOVE_SPEED_JUMP_CUT = 1200;
// Ours: the speed of a rush, as fast as a rider.
inline constexpr double MOVE_SPEED_HORSE = 700;

} // namespace MoveConst
