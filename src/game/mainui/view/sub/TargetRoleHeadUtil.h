#pragma once
#include <cstdint>
#include <string>

class LivethingVo;

// What the player and overlord heads share: the faction tag, the portrait, the overlord
// condition and the context menu.
namespace TargetRoleHeadUtil {

// The factions' bracketed short names; "" for any other faction.
std::string campTag(int64_t camp);
// The circular portrait of the actor; a robot (when asked) shows its sex's initial portrait.
std::string portraitOf(const LivethingVo& vo, bool robotCase);
// Another player's overlord in a one-vs-many battle: not the own actor, battle camp 1.
bool isOverlord(const LivethingVo* vo);
// The player menu for a player's portrait; nothing for monsters (robots included).
void openRoleMenu(const LivethingVo& vo);

} // namespace TargetRoleHeadUtil
