/*
 * Loads the fly effect table on the first lookup and serves its rows by id, with null for an
 * unknown id.
 */
#include "game/fight/model/FlyEffectManager.h"

#include "core/global/ConfigManager.h"

void FlyEffectManager::parseConfigData(std::string_view table) {
    std::unordered_map<int64_t, std::unique_ptr<FlyEffectBaseVo>> dic;
    ConfigManager::forEachRow(table, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const std::optional<int64_t> id = key.asNumber()) {
            dic[*id] = std::make_unique<FlyEffectBaseVo>(*id, row);
        }
    });
    // Replacing the table destroys the old rows, so pointers from earlier lookups end here.
    mConfigDic = std::move(dic);
}

const FlyEffectBaseVo* FlyEffectManager::getFlyEffectBaseVo(int64_t flyId) {
    if (!mConfigDic) {
        parseConfigData("eff_fly");
    }
    auto it = mConfigDic->find(flyId);
    return it == mConfigDic->end() ? nullptr : it->second.get();
}
