#pragma once
#include <cstdint>
#include <map>

#include "core/common/EventName.h"
#include "core/common/EventSet.h"
#include "game/role/CurrencyType.h"
#include "game/scene/AttRecord.h"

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

    // The changes of endurance and jump dodge energy the record sends on itself.
    struct LocalEvent {
        static constexpr EventName<> CHANGE_ENDURANCE_VAL{"CHANGE_ENDURANCE_VAL"};
        static constexpr EventName<> CHANGE_ENDURANCE_VAL_MAX{"CHANGE_ENDURANCE_VAL_MAX"};
        static constexpr EventName<> CHANGE_JUMP_DODGE_VAL{"CHANGE_JUMP_DODGE_VAL"};
        static constexpr EventName<> CHANGE_JUMP_DODGE_VAL_MAX{"CHANGE_JUMP_DODGE_VAL_MAX"};
    };

    // Sprint endurance; a change sends CHANGE_ENDURANCE_VAL or CHANGE_ENDURANCE_VAL_MAX.
    int64_t getEndurance() const { return mEndurance; }
    int64_t getMaxEndurance() const { return mMaxEndurance; }
    void setEndurance(int64_t endurance, int64_t maxEndurance) {
        setEndurance(endurance);
        setMaxEndurance(maxEndurance);
    }
    void setEndurance(int64_t endurance);
    void setMaxEndurance(int64_t maxEndurance);
    // The least endurance a sprint starts with, and its drain: endurance per step, ms per step.
    int64_t getEnduranceLimit() const { return mEnduranceLimit; }
    void setEnduranceLimit(int64_t limit) { mEnduranceLimit = limit; }
    int64_t getEnduranceDecValue() const { return mEnduranceDecValue; }
    int64_t getEnduranceDecInterVal() const { return mEnduranceDecInterVal; }
    void setEnduranceDrain(int64_t decValue, int64_t decInterVal) {
        mEnduranceDecValue = decValue;
        mEnduranceDecInterVal = decInterVal;
    }
    // Jump dodge energy, the value before its last change, and the maximum; a change sends
    // CHANGE_JUMP_DODGE_VAL or CHANGE_JUMP_DODGE_VAL_MAX.
    int64_t getJumpDodge() const { return mJumpDodge; }
    int64_t getLastJumpDodge() const { return mLastJumpDodge; }
    int64_t getMaxJumpDodge() const { return mMaxJumpDodge; }
    void setJumpDodge(int64_t value);
    void setMaxJumpDodge(int64_t value);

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
    int64_t mEnduranceLimit = 0;
    int64_t mEnduranceDecValue = 0;
    int64_t mEnduranceDecInterVal = 0;
    int64_t mJumpDodge = 0;
    int64_t mLastJumpDodge = 0;
    int64_t mMaxJumpDodge = 0;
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
