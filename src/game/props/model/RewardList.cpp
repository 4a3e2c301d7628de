/*
 * Folds a reward list into one entry per template id, then orders the entries by the quality the
 * catalogue gives and by count.
 */
#include "game/props/model/RewardList.h"

#include <algorithm>
#include <unordered_map>

#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsCatalogue.h"

std::vector<RewardItem> mergeRewards(const std::vector<RewardItem>& rewards, PropsCatalogue& catalogue) {
    std::vector<RewardItem> merged;
    std::unordered_map<int64_t, size_t> at;
    for (const RewardItem& r : rewards) {
        // The map holds each id's index in the merged list: {7, 2}, {8, 1}, {7, 3} becomes {7, 5},
        // {8, 1}.
        auto [it, added] = at.emplace(r.tid, merged.size());
        if (added) {
            merged.push_back(r);
        } else {
            merged[it->second].count += r.count;
        }
    }
    std::unordered_map<int64_t, int64_t> quality;
    for (const RewardItem& r : merged) {
        const PropsBaseVo* base = catalogue.getPropsBaseVoByTid(r.tid);
        quality[r.tid] = base ? base->getColor() : 0;
    }
    // Stable sorting keeps entries of equal quality and count in order of first appearance.
    std::stable_sort(merged.begin(), merged.end(), [&quality](const RewardItem& a, const RewardItem& b) {
        const int64_t qa = quality[a.tid];
        const int64_t qb = quality[b.tid];
        return qa != qb ? qa > qb : a.count > b.count;
    });
    return merged;
}
