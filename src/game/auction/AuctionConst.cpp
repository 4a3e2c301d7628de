#include "game/auction/AuctionConst.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/auction/model/vo/AuctionVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"

namespace AuctionConst {

namespace {

bool endTimeDown(const AuctionVo& a, const AuctionVo& b) { return a.getEndTime() > b.getEndTime(); }
bool endTimeUp(const AuctionVo& a, const AuctionVo& b) { return a.getEndTime() < b.getEndTime(); }
bool nowPriceDown(const AuctionVo& a, const AuctionVo& b) { return a.getNowPrice() > b.getNowPrice(); }
bool nowPriceUp(const AuctionVo& a, const AuctionVo& b) { return a.getNowPrice() < b.getNowPrice(); }
bool buyNowDown(const AuctionVo& a, const AuctionVo& b) { return a.getBuyNowPrice() > b.getBuyNowPrice(); }
bool buyNowUp(const AuctionVo& a, const AuctionVo& b) { return a.getBuyNowPrice() < b.getBuyNowPrice(); }

// By order code.
constexpr std::array<OrderFunction, 6> kOrderFunctions{endTimeDown, endTimeUp,  nowPriceDown,
                                                       nowPriceUp,  buyNowDown, buyNowUp};

} // namespace

std::array<TabDescriptor, 6> getTabShowList() {
    return {TabType::WorldAuction, TabType::CampAuction, TabType::Bidding,
            TabType::Selling,      TabType::Record,      TabType::Focus};
}

std::vector<int> getSellBagTabList() {
    namespace C = LivethingConst::Career;
    const int own = AppContext::current().modules().get<RoleManager>().getRoleBaseVo().getCareer();
    std::vector<int> out{C::All};
    if (own == C::Warrior || own == C::Mage || own == C::Striker) {
        out.push_back(own);
    }
    for (int career : {C::Warrior, C::Mage, C::Striker}) {
        if (career != own) {
            out.push_back(career);
        }
    }
    return out;
}

int getAuctionBtnTypeByCareer(int career) {
    namespace C = LivethingConst::Career;
    switch (career) {
    case C::Mage: return 2;
    case C::Striker: return 3;
    default: return 1;
    }
}

std::optional<OrderFunction> getOrderTypeFunction(int orderCode) {
    if (orderCode < 0 || orderCode >= int(kOrderFunctions.size())) {
        return std::nullopt;
    }
    return kOrderFunctions[size_t(orderCode)];
}

std::optional<OrderEntry> getOrderValueByType(int type) {
    for (const OrderEntry& e : OrderType::kAll) {
        if (e.type == type) {
            return e;
        }
    }
    return std::nullopt;
}

std::optional<int> getAuctionChannelTypeByTabType(int64_t tabType) {
    if (tabType == TabType::WorldAuction.type) {
        return AuctionChannelType::World;
    }
    if (tabType == TabType::CampAuction.type) {
        return AuctionChannelType::Camp;
    }
    if (tabType == TabType::SystemAuction.type) {
        return AuctionChannelType::System;
    }
    return std::nullopt;
}

std::optional<int> getTabTypeByAuctionChannelType(int channel) {
    switch (channel) {
    case AuctionChannelType::World: return int(TabType::WorldAuction.type);
    case AuctionChannelType::Camp: return int(TabType::CampAuction.type);
    case AuctionChannelType::System: return int(TabType::SystemAuction.type);
    default: return std::nullopt;
    }
}

std::string getBigTypeBtnLabel(int type) { return LanguageUtil::getLanguage(kTypeAllLabel + type); }

std::string getSmallTypeBtnLabel(int type, int subType) {
    if (subType == AuctionTypeAll) {
        return getTypeAllStr();
    }
    return LanguageUtil::getLanguage(kSubTypeLabelBase + int64_t(type) * 100 + subType);
}

std::string getTypeAllStr() { return LanguageUtil::getLanguage(kTypeAllLabel); }

} // namespace AuctionConst
