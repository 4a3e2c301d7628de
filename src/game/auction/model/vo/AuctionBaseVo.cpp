/*
 * Fills a catalogue record in two stages: the prices and types from its config row, then the item
 * template once somebody asks for it. Every item query passes through missingTemplate() before it
 * touches mProps, so a record without a template answers with an empty text or 0.
 */
#include "game/auction/model/vo/AuctionBaseVo.h"

#include <string>

#include "core/utils/Color.h"
#include "core/utils/LogUtil.h"
#include "game/props/model/vo/PropsBaseVo.h"

void AuctionBaseVo::setConfigData(int64_t tid, const cfg::View& row) {
    mTid = tid;
    mAuctionType = int(row.getInt("flag_type"));
    mAuctionSubType = int(row.getInt("flag_sub_type"));
    mStartPrice = row.getInt("base_price");
    mBuyNowPrice = row.getInt("max_price");
    mRaisePrice = row.getInt("raise");
    mIsCanBatchSell = row.getInt("batch_sell") == 1;
}

void AuctionBaseVo::setPropsBaseData(const PropsBaseVo* props, const EquipBaseVo* equip) {
    if (mIsInitPropsBaseData) {
        return;
    }
    mIsInitPropsBaseData = true;
    mProps = props;
    mEquip = equip;
}

// Tests mProps rather than the init flag, so a query made before setPropsBaseData() also counts as
// missing and uses up the single warning. The logged flag is mutable because the const getters end
// up here.
bool AuctionBaseVo::missingTemplate() const {
    if (mProps) {
        return false;
    }
    if (!mMissingLogged) {
        mMissingLogged = true;
        log_warn("AuctionBaseVo: no item template for the auction item " + std::to_string(mTid));
    }
    return true;
}

std::string_view AuctionBaseVo::getName() const { return missingTemplate() ? std::string_view() : mProps->getName(); }

int64_t AuctionBaseVo::getColor() const { return missingTemplate() ? 0 : mProps->getColor(); }

std::string_view AuctionBaseVo::getColorStrForLabel() const {
    return missingTemplate() ? std::string_view() : Color::getPropsColorStr(mProps->getColor());
}

int64_t AuctionBaseVo::getSort() const { return missingTemplate() ? 0 : mProps->getSort(); }

std::string_view AuctionBaseVo::getGetDes() const {
    return missingTemplate() ? std::string_view() : mProps->row().getString("getdes");
}

int64_t AuctionBaseVo::getIcon(int sex) const { return missingTemplate() ? 0 : mProps->getIcon(sex); }
