/*
 * Fills the gift panel from its protobuf record in one go, and later overwrites just the gift
 * list, its two claim states and the refresh time.
 */
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityGiftVo.h"

#include <utility>

#include "SevenDayActivityProtocol.pb.h"

void SevenDayActivityGiftVo::parseMsgData(const SevenDayActivityProtocol::pt_seven_charge_panel& record) {
    mSortId = record.sort_id();
    mModeId = record.mode_id();
    mTabResId = record.tab_name();
    mCompGiftState = record.gift_30_state();
    mChargeGiftInfo = SevenDayRecords::readAll(record.charge_gift_info());
    mFreeGiftGetState = record.gift_free_state();
    mRefreshTime = record.refresh_time();
    mTopBgRes = record.top_bg();
}

// The ids and resource names keep the values of the last parse. The list is taken by value so that
// a caller can move it in.
void SevenDayActivityGiftVo::setChargeGiftInfo(int gift30State, int giftFreeState, int64_t refreshTime,
                                               std::vector<SevenDayGiftRecord> chargeGiftInfo) {
    mCompGiftState = gift30State;
    mFreeGiftGetState = giftFreeState;
    mRefreshTime = refreshTime;
    mChargeGiftInfo = std::move(chargeGiftInfo);
}
