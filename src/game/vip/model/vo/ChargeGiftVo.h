#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/props/model/RewardList.h"

namespace pt {
class pt_charge_gift;
}

// A paid offer as the server reports it: what it sells (its inter id), the goods id the
// payment request names, today's purchases against the daily limit, and its price.
class ChargeGiftVo {
public:
    void parseGoodsData(const pt::pt_charge_gift& record);

    int64_t getInterID() const { return mInterId; }
    int64_t getGoodsID() const { return mGoodsId; }
    // Purchases made today.
    int64_t getTimes() const { return mTimes; }
    // The daily limit.
    int64_t getLimits() const { return mLimits; }
    const std::string& getName() const { return mName; }
    // The price in hundredths.
    int64_t getRmb() const { return mRmb; }
    // What the goods give; the first entry is what a month card gives at once.
    const std::vector<RewardItem>& getAwardList() const { return mAwardList; }

private:
    int64_t mInterId = 0;
    int64_t mGoodsId = 0;
    int64_t mTimes = 0;
    int64_t mLimits = 0;
    int64_t mRmb = 0;
    std::string mName;
    std::vector<RewardItem> mAwardList;
};
