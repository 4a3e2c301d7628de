#pragma once

// The player-query constants.
namespace QueryInfoConst {

// Whose online states were asked for.
namespace OnlineSouceType {
inline constexpr int FriendRecent = 1;  // provisional
inline constexpr int TeammateTotal = 2; // provisional
} // namespace OnlineSouceType

} // namespace QueryInfoConst
