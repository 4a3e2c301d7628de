/*
 * Picks the group from the dungeon state first and the role's level second, asking the other
 * models anew on each call.
 */
#include "game/dailyDo/model/BeStrongManager.h"

#include "core/global/ModulesDefine.h"
#include "game/duplicate/model/DupTypeManager.h"
#include "game/role/model/RoleManager.h"

int BeStrongManager::getRecommendID() const {
    const auto* dups = ctx().modules().find<DupTypeManager>();
    if (dups && dups->isInTowerDup()) {
        return 2;
    }
    const auto* role = ctx().modules().find<RoleManager>();
    // Without a role model the level counts as 0, which gives 1.
    const int64_t level = role ? role->getRoleBaseVo().getLevel() : 0;
    if (level < 40) {
        return 1;
    }
    return level < 80 ? 3 : 2;
}
