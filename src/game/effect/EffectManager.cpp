#include "game/effect/EffectManager.h"

#include <charconv>

#include "core/global/ConfigManager.h"

const EffectBaseVo* EffectManager::getEffectBaseVo(int64_t id) {
    if (!mParsed) {
        parseConfig();
    }
    auto it = mConfigDic.find(id);
    return it == mConfigDic.end() ? nullptr : &it->second;
}

void EffectManager::parseConfig() {
    cfg::View table = ConfigManager::getConfig("effect");
    auto add = [&](int64_t id) {
        cfg::View row = table.getTable(id);
        if (row) {
            mConfigDic[id].parseConfigData(id, row);
        }
    };
    const cfg::Table& t = *table.table();
    for (size_t i = 0; i < t.list().size(); ++i) {
        add(static_cast<int64_t>(i) + 1);
    }
    for (const cfg::IntEntry& e : t.intEntries()) {
        add(e.key);
    }
    // Keys written as text count by their number.
    for (size_t i = 0; i < t.fieldCount(); ++i) {
        std::string_view name = t.fieldName(i);
        int64_t id = 0;
        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
        if (ec == std::errc() && end == name.data() + name.size() && t.fieldValue(i).isTable()) {
            mConfigDic[id].parseConfigData(id, ConfigManager::getConfig("effect", name));
        }
    }
    mParsed = true;
}
