#pragma once
#include <cstdint>
#include <map>

#include "core/common/EventName.h"
#include "core/common/EventSet.h"
#include "game/shop/ShopConst.h"

struct CurrencyChangeRecord;

// The own role's live record: an event source that sends the change event of a currency
// whenever that amount changes. The role's packets fill it.
class RoleVo : public EventSet {
public:
    int64_t getAmount(ShopConst::CurrencyType type) const;
    // Sends the currency's change event when the amount differs.
    void setAmount(ShopConst::CurrencyType type, int64_t amount);

    // The own faction, 0 for none.
    int64_t getCampId() const { return mCampId; }
    void setCampId(int64_t camp) { mCampId = camp; }

    // Sprint endurance.
    int64_t getEndurance() const { return mEndurance; }
    int64_t getMaxEndurance() const { return mMaxEndurance; }
    void setEndurance(int64_t endurance, int64_t maxEndurance) {
        mEndurance = endurance;
        mMaxEndurance = maxEndurance;
    }

    // The cooldown decrease and increase attributes, in ten-thousandths.
    int64_t getCdDec() const { return mCdDec; }
    int64_t getCdInc() const { return mCdInc; }
    void setCdAttrs(int64_t dec, int64_t inc) {
        mCdDec = dec;
        mCdInc = inc;
    }

    // Every field back to its start value, without events; the listeners stay.
    void clear() {
        mAmounts.clear();
        mCampId = 0;
        mEndurance = 0;
        mMaxEndurance = 0;
        mCdDec = 0;
        mCdInc = 0;
    }

    // The event a currency's change is sent as.
    static const EventName<CurrencyChangeRecord>& changeEventOf(ShopConst::CurrencyType type);

private:
    std::map<ShopConst::CurrencyType, int64_t> mAmounts;
    int64_t mCampId = 0;
    int64_t mEndurance = 0;
    int64_t mMaxEndurance = 0;
    int64_t mCdDec = 0;
    int64_t mCdInc = 0;
};
