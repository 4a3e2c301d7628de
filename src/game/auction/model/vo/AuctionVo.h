#pragma once
#include <cstdint>
#include <string>

#include "game/auction/model/vo/AuctionListingRecord.h"

class AuctionBaseVo;

// One live listing: its catalogue record and the server's fields. Lists, the browsing tab and
// the bid dialog share one listing, so a local correction shows everywhere it is held.
class AuctionVo {
public:
    // The catalogue record is never null: the manager makes no listing for an item it lacks.
    explicit AuctionVo(const AuctionBaseVo& base) : mBase(&base) {}

    // Every field, the catalogue record included: a later record replaces all local corrections.
    void parseMsgData(const AuctionBaseVo& base, const AuctionListingRecord& record);

    const AuctionBaseVo& getBaseVo() const { return *mBase; }
    int64_t getTid() const;
    const std::string& getId() const { return mId; }
    int64_t getSellType() const { return mSellType; }
    int64_t getSellerId() const { return mSellerId; }
    int64_t getBidderId() const { return mBidderId; }
    int64_t getNum() const { return mNum; }
    int64_t getStartTime() const { return mStartTime; }
    int64_t getEndTime() const { return mEndTime; }
    int64_t getNowPrice() const { return mNowPrice; }
    const std::string& getPassword() const { return mPassword; }
    int64_t getPwFailedTimes() const { return mPwFailedTimes; }
    bool getHasBidder() const { return mBidderId != 0; }
    bool getHasPassword() const { return !mPassword.empty(); }
    // The whole listing's: the unit price times the units.
    int64_t getBuyNowPrice() const;

    // What the window and the tabs correct after a reply, until the next record.
    void setBidderId(int64_t id) { mBidderId = id; }
    void setEndTime(int64_t time) { mEndTime = time; }
    void setNowPrice(int64_t price) { mNowPrice = price; }

private:
    const AuctionBaseVo* mBase;
    std::string mId;
    int64_t mSellType = 0;
    int64_t mSellerId = 0;
    int64_t mBidderId = 0;
    int64_t mNum = 0;
    int64_t mStartTime = 0;
    int64_t mEndTime = 0;
    int64_t mNowPrice = 0;
    std::string mPassword;
    int64_t mPwFailedTimes = 0;
};
