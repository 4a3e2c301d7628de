#pragma once
#include <cstdint>

namespace pt {
class pt_charge_gift;
}

// A paid offer as the server reports it: what it sells (its inter id), the goods id the
// payment request names, and today's purchases against the daily limit.
class ChargeGiftVo {
public:
    void parseGoodsData(const pt::pt_charge_gift& record);

    int64_t getInterID() const { return mInterId; }
    int64_t getGoodsID() const { return mGoodsId; }
    // Purchases made today.
    int64_t getTimes() const { return mTimes; }
    // The daily limit.
    int64_t getLimits() const { return mLimits; }

private:
    int64_t mInterId = 0;
    int64_t mGoodsId = 0;
    int64_t mTimes = 0;
    int64_t mLimits = 0;
};
