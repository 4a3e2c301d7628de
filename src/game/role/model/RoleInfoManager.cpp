/*
 * Looks portrait images up in the `head_base` table and remembers one red point per tab,
 * announcing a tab when its stored state changes.
 */
#include "game/role/model/RoleInfoManager.h"

#include "core/global/ConfigManager.h"

int64_t RoleInfoManager::getPlayerAvatarHeadIconResIdByTid(int64_t headIconId) const {
    cfg::View row = ConfigManager::getConfig("head_base", headIconId);
    return row ? row.getInt("icon") : 0;
}

int64_t RoleInfoManager::getInitialHeadBycusSex(int sex) const {
    // Keys are sex * 1000 + running number; the initial portrait is number 1.
    cfg::View row = ConfigManager::getConfig("head_base", static_cast<int64_t>(sex) * 1000 + 1);
    return row ? row.getInt("icon") : 0;
}

void RoleInfoManager::setThingTipState(int64_t tabType, bool state) {
    auto it = mThingTipDic.find(tabType);
    // A tab's first report is stored and sent even when it is false.
    if (it != mThingTipDic.end() && it->second == state) {
        return;
    }
    mThingTipDic[tabType] = state;
    dispatchEvent(LocalEvent::THING_TIP_STATE_CHANGE, static_cast<int>(tabType));
}

bool RoleInfoManager::getThingTipState(int64_t tabType) const {
    // Looks up with `find`, so asking about an unknown tab adds no entry.
    auto it = mThingTipDic.find(tabType);
    return it != mThingTipDic.end() && it->second;
}
