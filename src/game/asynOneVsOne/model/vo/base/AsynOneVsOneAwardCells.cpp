/*
 * Reads reward tables that may be written as a list or with explicit keys, and turns their cells
 * into sorted awards and display items. keysOf hides the difference in form, parse builds awards
 * from the keys, and toProps converts them.
 */
#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneAwardCells.h"

#include <algorithm>

namespace AsynOneVsOneAwardCells {

std::vector<int64_t> keysOf(const cfg::View& table) {
    std::vector<int64_t> keys;
    // A missing table gives no keys, so parse returns an empty list for it.
    if (!table) {
        return keys;
    }
    // Keys 1..n alone read as a list.
    if (table.isList()) {
        for (size_t i = 1; i <= table.size(); ++i) {
            keys.push_back(static_cast<int64_t>(i));
        }
    } else {
        for (const cfg::IntEntry& e : table.table()->intEntries()) {
            keys.push_back(e.key);
        }
    }
    return keys;
}

std::vector<RewardBaseVo> parse(const cfg::View& cells) {
    std::vector<RewardBaseVo> list;
    for (int64_t key : keysOf(cells)) {
        // A key whose value is not a table is skipped, so the result can be shorter than the key
        // list.
        if (cfg::View cell = cells.getTable(key)) {
            list.emplace_back(std::move(cell)).setSort(key);
        }
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const RewardBaseVo& a, const RewardBaseVo& b) { return a.getSort() < b.getSort(); });
    return list;
}

std::vector<PropsVo> toProps(const std::vector<RewardBaseVo>& awards) {
    std::vector<PropsVo> list;
    list.reserve(awards.size());
    for (const RewardBaseVo& award : awards) {
        list.emplace_back().setRewardBaseVo(award);
    }
    return list;
}

} // namespace AsynOneVsOneAwardCells
