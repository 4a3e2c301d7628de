/*
 * Fills a map of hints by id from the `access` table while the model is constructed, then answers
 * lookups from it. Sorting a hint's features asks ModuleOpenManager at each call, so the order
 * follows the current unlock state.
 */
#include "game/access/model/AccessManager.h"

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

AccessManager::AccessManager(AppContext& ctx) : Model(ctx) { parseConfigData(); }

void AccessManager::parseConfigData() {
    // A sequence of rows, each carrying its id.
    ConfigManager::forEachRow("access", [this](const ConfigManager::RowKey&, const cfg::View& row) {
        AccessVo vo(row);
        // Read before the move below empties `vo`. A later row with the same id replaces the
        // earlier one.
        const int64_t id = vo.getId();
        mAccessDic.insert_or_assign(id, std::move(vo));
    });
}

// The pointer refers into this model's map, so it must not outlive the model.
const AccessVo* AccessManager::getAccessListById(int64_t id) const {
    auto it = mAccessDic.find(id);
    return it == mAccessDic.end() ? nullptr : &it->second;
}

std::vector<int64_t> AccessManager::sortList(const std::vector<int64_t>& list) const {
    // Without this manager every id counts as locked, and the given order is kept.
    const ModuleOpenManager* open = ctx().modules().find<ModuleOpenManager>();
    std::vector<int64_t> unlocked;
    std::vector<int64_t> locked;
    for (int64_t id : list) {
        (open && open->getIsModuleOpenByTid(id) ? unlocked : locked).push_back(id);
    }
    // With only 1 unlocked, 3, 1, 2 becomes 1, 3, 2.
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    return unlocked;
}
