/*
 * Copies a history record's fields and keeps a pointer to the catalogue record, which must outlive
 * this object because the tid and unit price are read through it.
 */
#include "game/auction/model/vo/AuctionRecordVo.h"

#include "game/auction/model/vo/AuctionBaseVo.h"

void AuctionRecordVo::parseMsgData(const AuctionBaseVo& base, const AuctionHistoryRecord& record) {
    mBase = &base;
    mId = record.id;
    mNum = record.num;
    mEndTime = record.end_time;
    mSellingPrice = record.cur_price;
    mAftertaxPrice = record.get_price;
}

int64_t AuctionRecordVo::getTid() const { return mBase->getTid(); }

int64_t AuctionRecordVo::getBuyNowPrice() const { return mBase->getBuyNowPrice(); }
