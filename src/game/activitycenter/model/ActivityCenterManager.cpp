/*
 * Keeps the gift entries in step with two sources: the configured rows decide which entries exist,
 * and the server's packets set their claim states. parseGfitData merges a packet, reorders the
 * list and then tells the views, which read the result through the getters and the two show
 * checks.
 */
#include "game/activitycenter/model/ActivityCenterManager.h"

#include <algorithm>

void ActivityCenterManager::setDirectPurchaseConfig(std::vector<GiftRow> rows) {
    mDirectPurchaseConfig = std::move(rows);
    parseConfig();
}

void ActivityCenterManager::parseConfig() {
    mRewardLst.clear();
    for (const GiftRow& row : mDirectPurchaseConfig) {
        // Rows of other kinds get no entry, so a record for such a gift stays in mGiftData without
        // affecting the list or the red point.
        if (std::find(std::begin(kCumulativeKinds), std::end(kCumulativeKinds), row.type) != std::end(kCumulativeKinds)) {
            mRewardLst.push_back(Entry{row, -1});
        }
    }
}

std::optional<ActivityCenterManager::GiftRecord> ActivityCenterManager::getGiftDataLst(int64_t giftId) const {
    auto it = mGiftData.find(giftId);
    return it == mGiftData.end() ? std::nullopt : std::optional<GiftRecord>(it->second);
}

void ActivityCenterManager::parseGfitData(const std::vector<std::pair<int64_t, int>>& list) {
    // Records merge by id: a gift absent from this packet keeps its earlier state.
    for (const auto& [id, state] : list) {
        mGiftData[id] = GiftRecord{id, state};
    }
    for (Entry& entry : mRewardLst) {
        if (auto it = mGiftData.find(entry.row.tid); it != mGiftData.end()) {
            entry.state = it->second.state;
        }
    }
    // Claimed entries go to the end, walking from the last: among themselves they turn round.
    std::vector<Entry> claimed;
    // Counting down keeps the unvisited indexes valid after an erase. With A claimed, B open and C
    // claimed, C is taken first, then A, giving B, C, A.
    for (size_t i = mRewardLst.size(); i-- > 0;) {
        if (mRewardLst[i].state == 0) {
            claimed.push_back(std::move(mRewardLst[i]));
            mRewardLst.erase(mRewardLst.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (Entry& entry : claimed) {
        mRewardLst.push_back(std::move(entry));
    }
    dispatchEvent(LocalEvent::MainViewRefresh);
    dispatchEvent(LocalEvent::UPDATE_REDPOINTS);
}

bool ActivityCenterManager::showRedPoint() const {
    return std::any_of(mRewardLst.begin(), mRewardLst.end(), [](const Entry& e) { return e.state == 1; });
}

// Entries still waiting for a state count too; the result is false once all are claimed, or when
// the list is empty.
bool ActivityCenterManager::showActivityCenter() const {
    return std::any_of(mRewardLst.begin(), mRewardLst.end(), [](const Entry& e) { return e.state == 1 || e.state == -1; });
}

void ActivityCenterManager::clearData() {
    mGiftData.clear();
    mPayMoney = 0;
    for (Entry& entry : mRewardLst) {
        entry.state = -1;
    }
}
