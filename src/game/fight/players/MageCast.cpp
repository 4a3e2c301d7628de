/*
 * Picks the node a mage's cast leaves from by the caster's sex and the weapon shown in that hand.
 */
#include "game/fight/players/MageCast.h"

#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"

namespace MageCast {

std::shared_ptr<engine::Node> weaponNodeBySex(const Livething* caster) {
    if (!caster) {
        return nullptr;
    }
    const LivethingVo& vo = caster->getVo();
    // A caster whose data is not a player's gives null here and so takes the left-hand branch
    // below.
    const auto* player = dynamic_cast<const PlayerLivethingVo*>(&vo);
    if (player && player->getSex() == LivethingConst::Sex::Woman) {
        return vo.getShowRightWeaponModelId() > 0 ? caster->getFireNode(true) : nullptr;
    }
    return vo.getShowLeftWeaponModelId() > 0 ? caster->getFireNode(false) : nullptr;
}

} // namespace MageCast
