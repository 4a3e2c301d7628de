/*
 * Looks up a head icon's resource id in the `head_base` table, giving 0 for an unknown id.
 */
#include "game/roleInfo/model/RoleInfoManager.h"

#include "core/global/ConfigManager.h"

int64_t RoleInfoManager::getPlayerAvatarHeadIconResIdByTid(int64_t headIconId) const {
    cfg::View row = ConfigManager::getConfig("head_base", headIconId);
    return row ? row.getInt("icon") : 0;
}
