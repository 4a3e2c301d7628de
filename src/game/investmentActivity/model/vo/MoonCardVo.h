#pragma once
#include <cstdint>
#include <optional>

#include "game/investmentActivity/model/vo/InvestmentRecords.h"

// A month card of the player. Unparsed it has no type, end time 0 and today's gift untaken.
class MoonCardVo {
public:
    void parseData(const MonthCardRecord& record) {
        mType = record.type;
        mEndTime = record.expireTime;
        mGiftState = record.giftState;
    }

    std::optional<int> getType() const { return mType; }
    // Epoch seconds of the server clock; 0 without one.
    int64_t getEndTime() const { return mEndTime.value_or(0); }
    bool hasEndTime() const { return mEndTime.has_value(); }
    // 0 today's gift not taken, 1 taken (spelled so).
    int getGifState() const { return mGiftState; }

private:
    std::optional<int> mType;
    std::optional<int64_t> mEndTime;
    int mGiftState = 0;
};
