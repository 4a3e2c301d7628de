/*
 * Holds one gift panel as plain values copied out of its packet, so readers need no protobuf
 * types. A parse sets the whole object; after it the setters touch only the claim states, the gift
 * list and the refresh time, and the ids and resource names wait for the next parse.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"

namespace SevenDayActivityProtocol {
class pt_seven_charge_panel;
}

// The gift panel: the privilege, the free-30 gift, the free and the paid gifts.
class SevenDayActivityGiftVo {
public:
    void parseMsgData(const SevenDayActivityProtocol::pt_seven_charge_panel& record);

    int64_t getSortId() const { return mSortId; }
    int64_t getModeId() const { return mModeId; }
    const std::string& getTabResId() const { return mTabResId; }
    const std::string& getTopBgRes() const { return mTopBgRes; }
    // Refers to the stored list: a parse or setChargeGiftInfo replaces it, so do not keep element
    // references across either.
    const std::vector<SevenDayGiftRecord>& getChargeGiftInfo() const { return mChargeGiftInfo; }
    int getCompGiftState() const { return mCompGiftState; }
    void setCompGiftState(int state) { mCompGiftState = state; }
    int getFreeGiftGetState() const { return mFreeGiftGetState; }
    void setFreeGiftGetState(int state) { mFreeGiftGetState = state; }
    int64_t getRefreshTime() const { return mRefreshTime; }
    // Replaces the list and the three states whole.
    void setChargeGiftInfo(int gift30State, int giftFreeState, int64_t refreshTime,
                           std::vector<SevenDayGiftRecord> chargeGiftInfo);

private:
    int64_t mSortId = 0;
    int64_t mModeId = 0;
    std::string mTabResId;
    // Comes from the packet's gift_30_state.
    int mCompGiftState = 0;
    std::vector<SevenDayGiftRecord> mChargeGiftInfo;
    int mFreeGiftGetState = 0;
    int64_t mRefreshTime = 0;
    std::string mTopBgRes;
};
