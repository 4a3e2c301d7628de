/*
 * Builds the item lists of awards on first request and serves them from two caches, one keyed by
 * award id and one by table link. Both lookups turn the found row into items through the same
 * helper.
 */
#include "game/reward/model/RewardPackageManager.h"

#include "core/global/ConfigManager.h"
#include "core/utils/LogUtil.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/props/model/vo/RewardBaseVo.h"

namespace {

// The `list` of a row: award rows {tid, num, bind, deadline, ...}, or display rows.
RewardPackageManager::PropsList itemsOf(const cfg::View& row) {
    RewardPackageManager::PropsList list;
    const cfg::View items = row ? row.getTable("list") : cfg::View();
    const size_t count = items ? items.size() : 0;
    // Config lists count from 1, so a list of three is read at 1, 2 and 3; a missing row or list
    // gives a count of 0.
    for (size_t i = 1; i <= count; ++i) {
        auto vo = std::make_shared<PropsVo>();
        vo->setRewardBaseVo(RewardBaseVo(items.getTable(int64_t(i))));
        list.push_back(std::move(vo));
    }
    return list;
}

} // namespace

const RewardPackageManager::PropsList& RewardPackageManager::getPropsVoListById(int64_t awardId) {
    auto it = mPackages.find(awardId);
    if (it == mPackages.end()) {
        it = mPackages.emplace(awardId, itemsOf(ConfigManager::getConfig("award_config", awardId))).first;
    }
    // The reference stays valid as further awards are cached, since a map does not move its
    // entries.
    return it->second;
}

const RewardPackageManager::PropsList& RewardPackageManager::getPropsVoListById(const cfg::TableLink& link) {
    auto it = mLinked.find(link);
    if (it == mLinked.end()) {
        cfg::View row = ConfigManager::findRow(link);
        if (!row) {
            // Kept as an empty list, so that the warning comes once.
            log_warn("award link " + link.text() + " names no row");
        }
        // A row that exists but has no list is also cached as empty, without the warning.
        it = mLinked.emplace(link, itemsOf(row)).first;
    }
    return it->second;
}
