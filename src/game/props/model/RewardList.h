#pragma once
#include <cstdint>
#include <vector>

class PropsCatalogue;

// One reward of an offer: an item template id and its count.
struct RewardItem {
    int64_t tid = 0;
    int64_t count = 0;
    bool operator==(const RewardItem&) const = default;
};

// The rewards added up per item (first appearance keeps its place), then the rarer quality
// first and, within one quality, the larger count first. An item the catalogue lacks counts
// as the lowest quality.
std::vector<RewardItem> mergeRewards(const std::vector<RewardItem>& rewards, PropsCatalogue& catalogue);
