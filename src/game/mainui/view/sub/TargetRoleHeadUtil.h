#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Forward.h"

class LivethingVo;
class OneVSManyHpStepAward;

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
// The panel's height: 25 lower in faction-war scenes.
double positionY(double layoutY);
// Another player's overlord gets the award marks (made on first need) under `parent`,
// measured on `bar`; any other record deactivates them.
void checkShowOneVsManyAward(std::unique_ptr<OneVSManyHpStepAward>& award, const std::shared_ptr<LivethingVo>& vo,
                             const std::shared_ptr<engine::Widget>& parent, const std::shared_ptr<engine::Widget>& bar);

} // namespace TargetRoleHeadUtil
