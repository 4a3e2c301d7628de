/*
 * Copies a server record into the listing, while the tid and the buy-now total come from the
 * catalogue record it points to.
 */
#include "game/auction/model/vo/AuctionVo.h"

#include "game/auction/model/vo/AuctionBaseVo.h"

void AuctionVo::parseMsgData(const AuctionBaseVo& base, const AuctionListingRecord& record) {
    mBase = &base;
    mId = record.id;
    mSellerId = record.player_id;
    mBidderId = record.bid_player_id;
    mNum = record.num;
    mStartTime = record.start_time;
    mEndTime = record.end_time;
    mNowPrice = record.cur_price;
    mPassword = record.pass_word;
    mPwFailedTimes = record.pw_fail_times;
    mSellType = record.type;
}

int64_t AuctionVo::getTid() const { return mBase->getTid(); }

// Worked out on each call: 200 a unit and 3 units give 600.
int64_t AuctionVo::getBuyNowPrice() const { return mBase->getBuyNowPrice() * mNum; }
