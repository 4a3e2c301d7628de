/*
 * Copies the pass panel record field by field into plain members; the stages and the purchases,
 * being repeated records, go through SevenDayRecords::readAll.
 */
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityOrderVo.h"

#include "SevenDayActivityProtocol.pb.h"

void SevenDayActivityOrderVo::parseMsgData(const SevenDayActivityProtocol::pt_seven_order_panel& record) {
    mSortId = record.sort_id();
    mModeId = record.mode_id();
    mTabResId = record.tab_name();
    mGiftList = SevenDayRecords::readAll(record.gift_list());
    mOrderGetState = record.order_state();
    mSpecialWeaponTid = record.special_weapon_tid();
    mBgRes = record.bg_id();
    mTopBgRes = record.top_bg();
    mFight = record.fight();
    mTopIconRes = record.top_icon();
    mOrderPrice = record.order_price();
    // Kept apart from order_state: the purchase of the pass and the taking of its weapon change
    // separately.
    mOrderWeaponGetState = record.special_weapon_take_state();
    mLanguageId = record.lang_id();
    mWeaponNeed = record.weapon_need();
    mOrderGift = SevenDayRecords::readAll(record.order_gift());
}
