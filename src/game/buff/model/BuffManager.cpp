/*
 * Turns table rows into records keyed by numeric id; rows with other keys are skipped.
 */
#include "game/buff/model/BuffManager.h"

#include "core/global/ConfigManager.h"

const BuffBaseVo* BuffManager::getBuffBaseVo(int64_t id) {
    if (!mConfigDic) {
        parseConfigData();
    }
    auto it = mConfigDic->find(id);
    return it == mConfigDic->end() ? nullptr : &it->second;
}

void BuffManager::parseConfigData() {
    std::unordered_map<int64_t, BuffBaseVo> dic;
    ConfigManager::forEachRow("buff_data", [&dic](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (auto id = key.asNumber()) {
            dic.insert_or_assign(*id, BuffBaseVo(*id, row));
        }
    });
    // An empty map still counts as parsed, so a table without usable rows is read once.
    mConfigDic = std::move(dic);
}
