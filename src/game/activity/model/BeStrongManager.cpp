/*
 * Turns the `be_strong` table into groups on first use and serves them from that cache; a sorted
 * request reorders the cached group in place. The recommendation needs none of this: it derives a
 * group id from the tower state and the player's level alone. Red point changes pass straight on
 * to `DailyManager`.
 */
#include "game/activity/model/BeStrongManager.h"

#include <algorithm>

#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/DailyManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/duplicate/model/DupTypeManager.h"

const std::vector<BeStrongManager::Group>& BeStrongManager::getBeStrongTypeList() {
    if (!mRead) {
        mRead = true;
        ConfigManager::forEachRow(kTable, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
            const auto id = key.asNumber();
            if (!id) {
                return;
            }
            Group group{row.getString("name"), *id, {}};
            const cfg::View content = row.getTable("content");
            // `content` is indexed from 1; a row without it gives a group with an empty list.
            for (size_t i = 1; content && i <= content.size(); ++i) {
                group.list.emplace_back(content.getTable(static_cast<int64_t>(i)));
            }
            mGroups.push_back(std::move(group));
        });
        std::sort(mGroups.begin(), mGroups.end(), [](const Group& a, const Group& b) { return a.type < b.type; });
    }
    return mGroups;
}

const std::vector<BeStrongBaseVo>* BeStrongManager::getSortedListByType(int64_t groupId) {
    // Called for its side effect: it fills `mGroups` if nobody has asked for the groups yet.
    getBeStrongTypeList();
    auto group = std::find_if(mGroups.begin(), mGroups.end(), [&](const Group& g) { return g.type == groupId; });
    if (group == mGroups.end()) {
        return nullptr;
    }
    const auto& unlock = ctx().modules().get<ModuleOpenManager>();
    for (BeStrongBaseVo& vo : group->list) {
        // The 10 for an unlocked function outweighs any star lead below 10: unlocked with 1 star
        // gives 11, locked with 5 stars gives 5, so the unlocked entry leads.
        vo.setSortKey(vo.getStar() + (unlock.getIsModuleOpenByTid(vo.getFunctionId()) ? 10 : 0));
    }
    std::sort(group->list.begin(), group->list.end(), [](const BeStrongBaseVo& a, const BeStrongBaseVo& b) {
        return a.getSortKey() != b.getSortKey() ? a.getSortKey() > b.getSortKey() : a.getId() < b.getId();
    });
    // Points into the cache, so a later call for the same group can change the order the caller
    // sees.
    return &group->list;
}

void BeStrongManager::setBeStrongRedPont(bool state) {
    ctx().modules().get<DailyManager>().setRedPointByKey(ActivityConst::TabType::BeStrongTab.type, state);
}

int64_t BeStrongManager::getRecommendID() const {
    const auto* dups = ctx().modules().find<DupTypeManager>();
    if (dups && dups->isInTowerDup()) {
        return kFightGroup;
    }
    const int64_t level = ctx().modules().get<RoleManager>().getRoleBaseVo().getLevel();
    if (level < 40) {
        return kExpGroup;
    }
    return level < 80 ? kEquipGroup : kFightGroup;
}
