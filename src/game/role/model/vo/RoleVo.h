#pragma once
#include <cstdint>
#include <map>

#include "core/common/EventName.h"
#include "core/common/EventSet.h"
#include "game/att/AttRecord.h"
#include "game/shop/ShopConst.h"

struct CurrencyChangeRecord;

// The own role's live record: an event source that sends the change event of a currency
// whenever that amount changes. The role's packets fill it, and attribute updates reach it.
class RoleVo : public EventSet, public AttRecord {
public:
    bool applyAtt(AttSetter setter, const AttArg& arg) override;

    int64_t getAmount(ShopConst::CurrencyType type) const;
    // Sends the currency's change event when the amount differs.
    void setAmount(ShopConst::CurrencyType type, int64_t amount);

    // The amount of gold; 0 before the role's data arrives.
    int64_t getGold() const { return getAmount(ShopConst::CurrencyType::Gold); }
    int64_t getTavrinCoin() const { return getAmount(ShopConst::CurrencyType::TavrinCoin); }
    // Every amount back to 0 (each change sent), no faction, no endurance, no cooldown and no
    // combat attributes; the listeners stay.
    void clear();

    // The own faction, 0 for none.
    int64_t getCampId() const { return mCampId; }
    void setCampId(int64_t camp) { mCampId = camp; }

    // The critical, hit and dodge values and rates, in server units (rates in hundredths of a
    // percent).
    int64_t getCrit() const { return mCrit; }
    void setCrit(int64_t v) { mCrit = v; }
    int64_t getCritRate() const { return mCritRate; }
    void setCritRate(int64_t v) { mCritRate = v; }
    int64_t getAntiCrit() const { return mAntiCrit; }
    void setAntiCrit(int64_t v) { mAntiCrit = v; }
    int64_t getResistCritRate() const { return mResistCritRate; }
    void setResistCritRate(int64_t v) { mResistCritRate = v; }
    int64_t getHit() const { return mHit; }
    void setHit(int64_t v) { mHit = v; }
    int64_t getHitRate() const { return mHitRate; }
    void setHitRate(int64_t v) { mHitRate = v; }
    int64_t getDodge() const { return mDodge; }
    void setDodge(int64_t v) { mDodge = v; }
    int64_t getDodgeRate() const { return mDodgeRate; }
    void setDodgeRate(int64_t v) { mDodgeRate = v; }
    void setGold(int64_t v) { setAmount(ShopConst::CurrencyType::Gold, v); }
    void setTavrinCoin(int64_t v) { setAmount(ShopConst::CurrencyType::TavrinCoin, v); }
    void setReputation(int64_t v) { setAmount(ShopConst::CurrencyType::Reputation, v); }
    void setCampTaskFightPoint(int64_t v) { setAmount(ShopConst::CurrencyType::CampTaskFightPoint, v); }

    // Sprint endurance.
    int64_t getEndurance() const { return mEndurance; }
    int64_t getMaxEndurance() const { return mMaxEndurance; }
    void setEndurance(int64_t endurance, int64_t maxEndurance) {
        mEndurance = endurance;
        mMaxEndurance = maxEndurance;
    }
    void setEndurance(int64_t endurance) { mEndurance = endurance; }
    void setMaxEndurance(int64_t maxEndurance) { mMaxEndurance = maxEndurance; }

    // The cooldown decrease and increase attributes, in ten-thousandths.
    int64_t getCdDec() const { return mCdDec; }
    int64_t getCdInc() const { return mCdInc; }
    void setCdAttrs(int64_t dec, int64_t inc) {
        mCdDec = dec;
        mCdInc = inc;
    }
    void setCdDec(int64_t dec) { mCdDec = dec; }
    void setCdInc(int64_t inc) { mCdInc = inc; }

    // The event a currency's change is sent as.
    static const EventName<CurrencyChangeRecord>& changeEventOf(ShopConst::CurrencyType type);

private:
    std::map<ShopConst::CurrencyType, int64_t> mAmounts;
    int64_t mCampId = 0;
    int64_t mEndurance = 0;
    int64_t mMaxEndurance = 0;
    int64_t mCdDec = 0;
    int64_t mCdInc = 0;
    int64_t mCrit = 0;
    int64_t mCritRate = 0;
    int64_t mAntiCrit = 0;
    int64_t mResistCritRate = 0;
    int64_t mHit = 0;
    int64_t mHitRate = 0;
    int64_t mDodge = 0;
    int64_t mDodgeRate = 0;
};
