/*
 * Turns award tables into ordered maps and picks rows out of them. The readers build maps that own
 * the rows; tier selects one map by rebirth level, and narrow filters and sorts a map's rows. Both
 * return pointers into the maps, which must therefore outlive the results.
 */
#include "game/oneVsMany/model/ContestAward.h"

#include <algorithm>

#include "core/global/ConfigKeys.h"

namespace ContestAward {

AwardMap readAwardMap(const cfg::View& map) {
    AwardMap out;
    for (int64_t key : cfg::integerKeys(map)) {
        out.emplace(key, ContestAwardRow(map.getTable(key)));
    }
    return out;
}

TieredAwardMap readTieredAwardMap(const cfg::View& map) {
    TieredAwardMap out;
    for (int64_t key : cfg::integerKeys(map)) {
        // Keys outside 0 to 6 are skipped, as they would index past the array.
        if (key >= 0 && key < int64_t(kTiers)) {
            out[size_t(key)] = readAwardMap(map.getTable(key).getTable("award"));
        }
    }
    return out;
}

Rows narrow(const AwardMap& map, int64_t job, int64_t sex) {
    Rows out;
    for (const auto& [key, row] : map) {
        if ((row.getJob() == 0 || row.getJob() == job) && (row.getSex() == 0 || row.getSex() == sex)) {
            out.push_back(&row);
        }
    }
    // Example: sorts 5, 9 and 5 under keys 1, 2 and 3 give the order 2, 1, 3.
    std::stable_sort(out.begin(), out.end(),
                     [](const ContestAwardRow* a, const ContestAwardRow* b) { return a->getSort() > b->getSort(); });
    return out;
}

const AwardMap* tier(const TieredAwardMap& tiers, int64_t zhuansheng) {
    if (zhuansheng < 0 || zhuansheng >= int64_t(kTiers) || !tiers[size_t(zhuansheng)]) {
        return nullptr;
    }
    return &*tiers[size_t(zhuansheng)];
}

} // namespace ContestAward
