/*
 * Copies a charge gift record from the server into the object, each parse overwriting every field
 * of the former one.
 */
#include "game/vip/model/vo/ChargeGiftVo.h"

#include "pt.pb.h"

void ChargeGiftVo::parseGoodsData(const pt::pt_charge_gift& record) {
    mInterId = record.inter_id();
    mGoodsId = record.goods_id();
    mTimes = record.times();
    mLimits = record.limits();
    mName = record.name();
    mRmb = record.rmb();
    mAwardList = readRewardItems(record.award_list());
}
