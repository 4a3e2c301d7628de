#include "game/effect/EffectManager.h"

#include "core/global/ConfigManager.h"

const EffectBaseVo* EffectManager::getEffectBaseVo(int64_t id) {
    if (!mParsed) {
        parseConfig();
    }
    auto it = mConfigDic.find(id);
    return it == mConfigDic.end() ? nullptr : &it->second;
}

void EffectManager::parseConfig() {
    // Keys written as text count by their number.
    ConfigManager::forEachRow("effect", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (auto id = key.asNumber()) {
            mConfigDic[*id].parseConfigData(*id, row);
        }
    });
    mParsed = true;
}
