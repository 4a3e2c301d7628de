#pragma once
#include <cstdint>
#include <string>

#include "game/auction/model/vo/AuctionHistoryRecord.h"

class AuctionBaseVo;

// One buy or sale of the role: its catalogue record and the server's fields. The buy-now price
// stays the catalogue's unit price.
class AuctionRecordVo {
public:
    // The catalogue record is never null: the manager makes no record for an item it lacks.
    explicit AuctionRecordVo(const AuctionBaseVo& base) : mBase(&base) {}

    void parseMsgData(const AuctionBaseVo& base, const AuctionHistoryRecord& record);

    const AuctionBaseVo& getBaseVo() const { return *mBase; }
    int64_t getTid() const;
    const std::string& getId() const { return mId; }
    int64_t getNum() const { return mNum; }
    int64_t getEndTime() const { return mEndTime; }
    int64_t getSellingPrice() const { return mSellingPrice; }
    int64_t getAftertaxPrice() const { return mAftertaxPrice; }
    int64_t getBuyNowPrice() const;

private:
    const AuctionBaseVo* mBase;
    std::string mId;
    int64_t mNum = 0;
    int64_t mEndTime = 0;
    int64_t mSellingPrice = 0;
    int64_t mAftertaxPrice = 0;
};
