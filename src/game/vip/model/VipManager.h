#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/framework/Model.h"
#include "game/vip/model/vo/VipBaseVo.h"

// The VIP levels. No VIP table ships: whoever reads the level records hands them in, and a
// level without one answers none.
class VipManager : public Model {
public:
    static constexpr std::string_view kModuleName = "VipManager";
    explicit VipManager(AppContext& ctx) : Model(ctx) {}

    void addVipBase(int64_t lv) { mLevels.insert_or_assign(lv, VipBaseVo(lv)); }
    // Null for a level without a record (above the highest).
    const VipBaseVo* getVipBaseByLv(int64_t lv) const {
        auto it = mLevels.find(lv);
        return it == mLevels.end() ? nullptr : &it->second;
    }

    // The daily luxury gift can be bought today; false until the VIP feature reports it.
    bool getDailyDealIsCanBuy() const { return mDailyDealCanBuy; }
    void setDailyDealIsCanBuy(bool can) { mDailyDealCanBuy = can; }

    // A VIP reward waits.
    bool getRedPointState() const { return mRedPoint; }
    void setRedPointState(bool on) { mRedPoint = on; }

    // Every daily luxury gift has been bought; false until the VIP records feed it.
    bool getIsRechargeAllDailyLuxuryGift() const { return mAllDailyLuxuryBought; }
    void setIsRechargeAllDailyLuxuryGift(bool all) { mAllDailyLuxuryBought = all; }

private:
    std::map<int64_t, VipBaseVo> mLevels;
    bool mRedPoint = false;
    bool mDailyDealCanBuy = false;
    bool mAllDailyLuxuryBought = false;
};
