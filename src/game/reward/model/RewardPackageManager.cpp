#include "game/reward/model/RewardPackageManager.h"

#include "core/global/ConfigManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/props/model/vo/RewardBaseVo.h"

namespace {

// The `items` list of a row (award show tables call it `list`): entries {tid, num, bind,
// deadline}.
RewardPackageManager::PropsList itemsOf(const cfg::View& row) {
    RewardPackageManager::PropsList list;
    if (!row) {
        return list;
    }
    const cfg::View items = row.get("items") ? row.getTable("items") : row.getTable("list");
    const size_t count = items ? items.size() : 0;
    for (size_t i = 1; i <= count; ++i) {
        auto vo = std::make_shared<PropsVo>();
        vo->setRewardBaseVo(RewardBaseVo(items.getTable(int64_t(i))));
        list.push_back(std::move(vo));
    }
    return list;
}

} // namespace

const RewardPackageManager::PropsList& RewardPackageManager::getPropsVoListById(int64_t packageId) {
    auto it = mPackages.find(packageId);
    if (it == mPackages.end()) {
        it = mPackages.emplace(packageId, itemsOf(ConfigManager::getConfig("reward_package", packageId))).first;
    }
    return it->second;
}

const RewardPackageManager::PropsList& RewardPackageManager::getPropsVoListById(std::string_view table, int64_t rowId) {
    auto key = std::make_pair(std::string(table), rowId);
    auto it = mShows.find(key);
    if (it == mShows.end()) {
        it = mShows.emplace(key, itemsOf(ConfigManager::getConfig(table, rowId))).first;
    }
    return it->second;
}
