#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRechargeVo.h"

namespace SevenDayActivityProtocol {
class pt_seven_total_charge_panel;
}

// The cumulative-recharge panel: its rewards, claimable first, and the total recharged in
// whole units of the paid currency (the packets count hundredths).
class SevenDayActivityRechargeInfoVo {
public:
    void parseMsgData(const SevenDayActivityProtocol::pt_seven_total_charge_panel& record, PropsCatalogue* catalogue);

    int64_t getSortId() const { return mSortId; }
    int64_t getModeId() const { return mModeId; }
    const std::string& getTabName() const { return mTabName; }
    const std::string& getTopBg() const { return mTopBg; }
    const std::vector<SevenDayActivityRechargeVo>& getRechargeVoList() const { return mRechargeVoList; }
    double getTotalRecharge() const { return mTotolRecharge; }
    // Takes the packet's hundredths.
    void setTotalRecharge(int64_t totalCharge) { mTotolRecharge = double(totalCharge) / 100; }
    // Rebuilds the rewards and sorts them.
    void setRechargeVoByData(const std::vector<SevenDayRechargeRecord>& list, PropsCatalogue* catalogue);

private:
    int64_t mSortId = 0;
    int64_t mModeId = 0;
    std::string mTabName;
    std::string mTopBg;
    std::vector<SevenDayActivityRechargeVo> mRechargeVoList;
    double mTotolRecharge = 0;
};
