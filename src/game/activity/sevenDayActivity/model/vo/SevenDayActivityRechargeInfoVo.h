#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRechargeVo.h"

namespace SevenDayActivityProtocol {
class pt_seven_total_charge_panel;
}

// The cumulative-recharge panel: its rewards, claimable first, and the total recharged
// (hundredths).
class SevenDayActivityRechargeInfoVo {
public:
    void parseMsgData(const SevenDayActivityProtocol::pt_seven_total_charge_panel& record, PropsCatalogue* catalogue);

    int64_t getSortId() const { return mSortId; }
    int64_t getModeId() const { return mModeId; }
    const std::string& getTabName() const { return mTabName; }
    const std::string& getTopBg() const { return mTopBg; }
    const std::vector<SevenDayActivityRechargeVo>& getRechargeVoList() const { return mRechargeVoList; }
    int64_t getTotalRecharge() const { return mTotolRecharge; }
    void setTotalRecharge(int64_t totalCharge) { mTotolRecharge = totalCharge; }
    // Rebuilds the rewards and sorts them.
    void setRechargeVoByData(const std::vector<SevenDayRechargeRecord>& list, PropsCatalogue* catalogue);

private:
    int64_t mSortId = 0;
    int64_t mModeId = 0;
    std::string mTabName;
    std::string mTopBg;
    std::vector<SevenDayActivityRechargeVo> mRechargeVoList;
    int64_t mTotolRecharge = 0;
};
