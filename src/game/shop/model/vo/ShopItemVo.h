#pragma once
#include <cstdint>

// One goods of a shop as the shop's data states it: its id, how often the player bought it,
// and whether it can be bought now.
class ShopItemVo {
public:
    ShopItemVo(int64_t id, int64_t buyNum, bool canBuy) : mId(id), mBuyNum(buyNum), mCanBuy(canBuy) {}
    int64_t getId() const { return mId; }
    int64_t getBuyNum() const { return mBuyNum; }
    bool canBuy() const { return mCanBuy; }

private:
    int64_t mId;
    int64_t mBuyNum;
    bool mCanBuy;
};
