#include "game/growArmor/GrowArmorManager.h"

#include "core/global/ConfigManager.h"

int64_t GrowArmorManager::getUpperLvByCampLv(int64_t campLv) const {
    int64_t upper = 0;
    ConfigManager::forEachRow("grow_armor_upper", [&](const ConfigManager::RowKey&, const cfg::View& row) {
        if (row.getInt("camp_lv") <= campLv) {
            upper = std::max(upper, row.getInt("upper_lv"));
        }
    });
    return upper;
}

const GrowArmorManager::ArmorBaseVo* GrowArmorManager::getBaseVoByParts(PartType part) const {
    if (!mBase) {
        mBase.emplace();
        ConfigManager::forEachRow("grow_armor_base", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
            if (const auto id = key.asNumber()) {
                const auto p = static_cast<PartType>(*id);
                mBase->emplace(p, ArmorBaseVo(p, row));
            }
        });
    }
    auto it = mBase->find(part);
    return it == mBase->end() ? nullptr : &it->second;
}
