#pragma once
#include <cstdint>
#include <string_view>

#include "core/global/ConfigView.h"

class EquipBaseVo;
class PropsBaseVo;

// The catalogue record of one auctionable item template: a row of `auction_item_cfg` (prices per
// unit) and, once asked for through the manager, the item template it answers the item
// queries from. Without a template those answer empty text and 0.
class AuctionBaseVo {
public:
    AuctionBaseVo() = default;

    void setConfigData(int64_t tid, const cfg::View& row);
    // Takes the template, and the equipment record of the item (null for goods), once; later
    // calls do nothing. A null template is kept as none.
    void setPropsBaseData(const PropsBaseVo* props, const EquipBaseVo* equip);
    bool getIsInitPropsBaseData() const { return mIsInitPropsBaseData; }
    const PropsBaseVo* getPropsBaseVo() const { return mProps; }
    // Kept here so that the browse filter asks no catalogue per record.
    const EquipBaseVo* getEquipBaseVo() const { return mEquip; }

    int64_t getTid() const { return mTid; }
    int getAuctionType() const { return mAuctionType; }
    int getAuctionSubType() const { return mAuctionSubType; }
    int64_t getStartPrice() const { return mStartPrice; }
    int64_t getBuyNowPrice() const { return mBuyNowPrice; }
    bool getIsCanBatchSell() const { return mIsCanBatchSell; }
    int64_t getRaisePrice(int64_t count) const { return mRaisePrice * count; }
    // A row whose two prices are equal sells by buy-now only.
    bool getIsCanBid() const { return mStartPrice != mBuyNowPrice; }
    bool getIsCanBuyNow() const { return mBuyNowPrice > 0; }

    // The item template's answers.
    std::string_view getName() const;
    int64_t getColor() const;
    std::string_view getColorStrForLabel() const;
    int64_t getSort() const;
    std::string_view getGetDes() const;
    int64_t getIcon(int sex) const;

private:
    // Once per record, not per query.
    bool missingTemplate() const;

    int64_t mTid = 0;
    int mAuctionType = 0;
    int mAuctionSubType = 0;
    int64_t mStartPrice = 0;
    int64_t mRaisePrice = 0;
    int64_t mBuyNowPrice = 0;
    bool mIsCanBatchSell = true;
    bool mIsInitPropsBaseData = false;
    const PropsBaseVo* mProps = nullptr;
    const EquipBaseVo* mEquip = nullptr;
    mutable bool mMissingLogged = false;
};
