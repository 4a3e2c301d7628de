/*
 * Keeps the last panel received: a full message replaces the free tries, the purchase limit and
 * the tier list together, while single tiers can be edited or added through the list.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "game/dup/growDup/model/GrowDupRecords.h"

// The growth panel as the server last sent it.
class GrowDupVo {
public:
    void parseMsgData(int64_t freeTimes, int64_t buyTimesLimit, std::vector<GrowDup::TierRecord> list) {
        mFreeTimes = freeTimes;
        mBuyTimesLimit = buyTimesLimit;
        mList = std::move(list);
    }
    int64_t getFreeTimes() const { return mFreeTimes; }
    int64_t getBuyTilesLimit() const { return mBuyTimesLimit; }
    const std::vector<GrowDup::TierRecord>& getStarStateList() const { return mList; }
    std::vector<GrowDup::TierRecord>& starStateList() { return mList; }
    // Appends without searching for the same tier, so the caller must first check that none is
    // there.
    void setStarStateList(GrowDup::TierRecord record) { mList.push_back(std::move(record)); }

private:
    int64_t mFreeTimes = 0;
    int64_t mBuyTimesLimit = 0;
    std::vector<GrowDup::TierRecord> mList;
};
