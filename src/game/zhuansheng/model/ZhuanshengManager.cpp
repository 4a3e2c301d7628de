/*
 * Reads the rebirth tiers into a map by level, once, at construction; a missing table leaves it
 * empty.
 */
#include "game/zhuansheng/model/ZhuanshengManager.h"

#include "core/global/ConfigManager.h"

ZhuanshengManager::ZhuanshengManager(AppContext& ctx) : Model(ctx) {
    cfg::View table = ConfigManager::getConfig("zhuansheng_cfg");
    if (!table || !table.table()) {
        return;
    }
    for (const cfg::IntEntry& e : table.table()->intEntries()) {
        mInfos.emplace(e.key, ZhuanshengInfoVo(e.key, table.getTable(e.key)));
    }
}

// The pointer stays good for the manager's life: `reset` leaves the map alone.
const ZhuanshengInfoVo* ZhuanshengManager::getZsInfoByLv(int64_t zsLv) const {
    auto it = mInfos.find(zsLv);
    return it == mInfos.end() ? nullptr : &it->second;
}
