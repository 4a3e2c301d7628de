/*
 * Holds the pass panel as copied values. A parse fills everything; later updates go through the
 * four setters, which change the two states, the stages and the purchases, while the price, weapon
 * id and resource names stay as parsed. The setters are independent of each other, so a caller
 * applying one server update has to call each of them itself.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"

namespace SevenDayActivityProtocol {
// Declared only, since parseMsgData takes it by reference; the generated header is needed just in
// the .cpp.
class pt_seven_order_panel;
}

// The pass panel: the battle pass stages, its purchase and its special weapon.
class SevenDayActivityOrderVo {
public:
    void parseMsgData(const SevenDayActivityProtocol::pt_seven_order_panel& record);

    int64_t getSortId() const { return mSortId; }
    int64_t getModeId() const { return mModeId; }
    const std::string& getTabResId() const { return mTabResId; }
    const std::vector<SevenDayOrderStageRecord>& getGiftList() const { return mGiftList; }
    // Replaces the stages whole, with no merging by id, so the list passed must be complete.
    void setGiftList(std::vector<SevenDayOrderStageRecord> list) { mGiftList = std::move(list); }
    int getOrderGetState() const { return mOrderGetState; }
    void setOrderGetState(int state) { mOrderGetState = state; }
    int64_t getSpecialWeaponTid() const { return mSpecialWeaponTid; }
    const std::string& getBgRes() const { return mBgRes; }
    const std::string& getTopBgRes() const { return mTopBgRes; }
    int64_t getFight() const { return mFight; }
    const std::string& getTopIconRes() const { return mTopIconRes; }
    int64_t getOrderPrice() const { return mOrderPrice; }
    int getOrderWeaponGetState() const { return mOrderWeaponGetState; }
    void setOrderWeaponGetState(int state) { mOrderWeaponGetState = state; }
    int64_t getLanguageId() const { return mLanguageId; }
    // Returns the packet's weapon_need unchanged.
    int64_t getWeaponGetNeedCount() const { return mWeaponNeed; }
    const std::vector<SevenDayOrderBuyRecord>& getOrderGift() const { return mOrderGift; }
    void setOrderGift(std::vector<SevenDayOrderBuyRecord> list) { mOrderGift = std::move(list); }

private:
    int64_t mSortId = 0;
    int64_t mModeId = 0;
    std::string mTabResId;
    std::vector<SevenDayOrderStageRecord> mGiftList;
    int mOrderGetState = 0;
    int64_t mSpecialWeaponTid = 0;
    std::string mBgRes;
    std::string mTopBgRes;
    int64_t mFight = 0;
    std::string mTopIconRes;
    int64_t mOrderPrice = 0;
    int mOrderWeaponGetState = 0;
    int64_t mLanguageId = 0;
    int64_t mWeaponNeed = 0;
    std::vector<SevenDayOrderBuyRecord> mOrderGift;
};
