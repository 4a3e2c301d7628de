/*
 * Builds the cumulative-recharge panel: the packet's rewards become SevenDayActivityRechargeVo
 * objects with resolved items, then are sorted for display. A later update can call
 * setRechargeVoByData again without a full parse.
 */
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRechargeInfoVo.h"

#include <algorithm>

#include "SevenDayActivityProtocol.pb.h"
#include "game/activity/model/ActivityConst.h"

void SevenDayActivityRechargeInfoVo::parseMsgData(const SevenDayActivityProtocol::pt_seven_total_charge_panel& record,
                                                  PropsCatalogue* catalogue) {
    mSortId = record.sort_id();
    mModeId = record.mode_id();
    mTabName = record.tab_name();
    mTopBg = record.top_bg();
    setRechargeVoByData(SevenDayRecords::readAll(record.gift_list()), catalogue);
    setTotalRecharge(record.total_charge());
}

void SevenDayActivityRechargeInfoVo::setRechargeVoByData(const std::vector<SevenDayRechargeRecord>& list,
                                                         PropsCatalogue* catalogue) {
    // Without this a second call would append to the earlier rewards.
    mRechargeVoList.clear();
    for (const SevenDayRechargeRecord& record : list) {
        mRechargeVoList.emplace_back().parseMsgData(record, catalogue);
    }
    // Claimable first, then not reached, then taken; each by the recharge needed.
    constexpr int kEnable = static_cast<int>(ActivityConst::AwardStatus::Enable);
    // The sort is stable, so rewards equal in state and threshold keep the server's order.
    // Claimable rewards needing 30 and 6 come out as 6, 30, both ahead of an unclaimable one
    // needing 1.
    std::stable_sort(mRechargeVoList.begin(), mRechargeVoList.end(),
                     [](const SevenDayActivityRechargeVo& a, const SevenDayActivityRechargeVo& b) {
                         const bool ca = a.getState() == kEnable;
                         const bool cb = b.getState() == kEnable;
                         if (ca != cb) {
                             return ca;
                         }
                         if (a.getState() != b.getState()) {
                             // Among the other states the lower number goes first, so this order
                             // depends on the enum's values.
                             return a.getState() < b.getState();
                         }
                         return a.getNeedCharge() < b.getNeedCharge();
                     });
}
