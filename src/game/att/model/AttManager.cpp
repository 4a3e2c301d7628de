/*
 * Loads the attribute display rows and the combat-power factors from configuration, then answers
 * lookups from memory. The display rows are kept by attribute id, and the factors as a list sorted
 * by level, which the range search depends on. The colour and weight getters share one record
 * lookup with a common fallback.
 */
#include "game/att/model/AttManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/role/model/RoleManager.h"

AttManager::AttManager(AppContext& ctx) : Model(ctx) { parseConfigData(); }

void AttManager::parseConfigData() {
    // Both containers are emptied first, so a second parse does not add the ranges twice.
    mAttShowDic.clear();
    mFightComRangeList.clear();
    cfg::View show = ConfigManager::getConfig("attr_cfg");
    if (show && !show.isList()) {
        for (const cfg::IntEntry& e : show.table()->intEntries()) {
            cfg::View row = show.getTable(e.key);
            mAttShowDic[e.key] = {std::string(row.getString("type_color")), std::string(row.getString("val_color")),
                                  row.getInt("weight")};
        }
    }
    cfg::View table = ConfigManager::getConfig("recommed_fight_color");
    auto add = [&](int64_t level) {
        cfg::View row = table.getTable(level);
        mFightComRangeList.push_back({level, row.getReal("green_coef"), row.getReal("red_coef")});
    };
    // Rows are keyed by level; levels 1..n read as a list.
    if (table.isList()) {
        for (size_t i = 1; i <= table.size(); ++i) {
            add(int64_t(i));
        }
    } else {
        for (const cfg::IntEntry& e : table.table()->intEntries()) {
            add(e.key);
        }
    }
    std::stable_sort(mFightComRangeList.begin(), mFightComRangeList.end(),
                     [](const FightComRange& a, const FightComRange& b) { return a.lv < b.lv; });
}

const FightComRange* AttManager::getFightComRange() const {
    if (mFightComRangeList.empty()) {
        return nullptr;
    }
    RoleManager* role = ctx().modules().find<RoleManager>();
    int64_t level = role ? role->getRoleBaseVo().getLevel() : 0;
    auto above = std::upper_bound(mFightComRangeList.begin(), mFightComRangeList.end(), level,
                                  [](int64_t lv, const FightComRange& r) { return lv < r.lv; });
    // With rows for levels 1, 10 and 20, level 15 finds 20 above and steps back to 10, while level
    // 0, also used when there is no role, finds the first row and stays there. The pointer leads
    // into the list, so a new parse invalidates it.
    return above == mFightComRangeList.begin() ? &*above : &*(above - 1);
}

const AttShowRecord& AttManager::showRecord(int64_t cusType) const {
    // Static, because a reference to it is returned.
    static const AttShowRecord kMissing{"#c6c4bb", "#fff396", 0};
    if (auto it = mAttShowDic.find(cusType); it != mAttShowDic.end()) {
        return it->second;
    }
    // The insert succeeds only the first time an id is missing, which limits the warning.
    if (mWarned.insert(cusType).second) {
        log_warn("attr_cfg has no row for attribute", cusType);
    }
    return kMissing;
}

std::string AttManager::getAttTypeColor(int64_t cusType) const { return showRecord(cusType).typeColor; }

std::string AttManager::getAttValueColor(int64_t cusType) const { return showRecord(cusType).valueColor; }

int64_t AttManager::getAttSort(int64_t cusType) const { return showRecord(cusType).sort; }
