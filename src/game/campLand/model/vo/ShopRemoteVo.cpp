/*
 * Fills one shop good from either a currency record or a paid offer. Both parsers write into the
 * same object, so each sets the paid flag and works out the sold-out state itself.
 */
#include "game/campLand/model/vo/ShopRemoteVo.h"

#include "CampLandProtocol.pb.h"
#include "game/vip/model/vo/ChargeGiftVo.h"

void ShopRemoteVo::parseServerMsg(const CampLandProtocol::pt_camp_land_goods& record) {
    mId = record.id();
    mTid = record.tid();
    mPostStationId = record.post_station_id();
    mPostId = record.post_id();
    mSort = record.sort();
    mPayType = record.pay_type();
    mPrice = record.cp();
    mLimitType = record.limit_type();
    mLimit = record.limit();
    mHadNum = record.buy_num();
    mState = record.state();
    // With a limit of 3 the state becomes 1 at the third purchase; a limit of 0 never sells out.
    mBuyState = mLimit > 0 && mHadNum >= mLimit ? 1 : 0;
    mCharge = false;
    mChargeVo.reset();
}

void ShopRemoteVo::parseServerChargeMsg(const CampLandProtocol::pt_camp_land_charge& record) {
    const auto& offer = record.charge_gift_info();
    mCharge = true;
    mId = offer.inter_id();
    // The first award stands for the whole offer; 0 when it has none.
    mTid = offer.award_list_size() > 0 ? offer.award_list(0).tid() : 0;
    mPostStationId = record.post_station_id();
    mPostId = record.post_id();
    mState = record.state();
    mLimitType = record.limit_type();
    mSort = kChargeSort;
    auto vo = std::make_shared<ChargeGiftVo>();
    vo->parseGoodsData(offer);
    mChargeVo = std::move(vo);
    mBuyState = offer.limits() > 0 && offer.times() >= offer.limits() ? 1 : 0;
}
