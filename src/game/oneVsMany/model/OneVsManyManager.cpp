#include "game/oneVsMany/model/OneVsManyManager.h"

#include "core/global/ConfigManager.h"

int64_t OneVsManyManager::getMaxHpStepAwardCount() const {
    return static_cast<int64_t>(ConfigManager::getConfig("hp_award").size());
}

std::vector<OneVsManyManager::HpStepAward> OneVsManyManager::getHpStepAward(int64_t step) const {
    cfg::View row = ConfigManager::getConfig("hp_award", step);
    if (!row) {
        return {};
    }
    return {HpStepAward{row.getInt("hp"), row.getInt("award")}};
}
