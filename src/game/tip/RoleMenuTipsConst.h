#pragma once

// The player menu's constants.
namespace RoleMenuTipsConst {

// Where the menu was opened from; it picks the entries the menu offers.
namespace Module {
// Another player's head, or a link naming one.
inline constexpr int TargetHead = 1; // provisional
// A name or head in the chat window.
inline constexpr int Chat = 2; // provisional
// A row or a message of the friend window.
inline constexpr int Friend = 3; // provisional
// The target head of a teammate, and of the player's own character.
inline constexpr int Team = 4;     // provisional
inline constexpr int TeamSelf = 5; // provisional
} // namespace Module

// What the menu offers on the player; each entry shows only where its service is installed
// (`TipHooks::roleMenuActions`) and the module offers it.
namespace Action {
inline constexpr int AddFriend = 1; // provisional
inline constexpr int Black = 2;     // provisional
inline constexpr int kAll[] = {AddFriend, Black};
} // namespace Action

} // namespace RoleMenuTipsConst
