#pragma once
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT101.h"
#include "game/campLand/view/shop/CampLandGoodsGrid.h"

class ShopRemoteVo;

// The territory shop: the goods the faction's stations put on sale, the shop's three counts
// and the own faction's badge. Opening it clears the shop's red point.
class CampLandShopView : public BaseViewT101 {
public:
    GAME_VIEW(CampLandShopView, BaseViewT101);
    static constexpr std::string_view kModuleName = "CampLandShopView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandShop.ui";

    using BaseViewT101::BaseViewT101;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList() override;

    const CampLandGoodsGrid& goods() const { return mGoods; }

private:
    void updateCampInfo();
    void onShopInfoHandler();
    void onGoodsChangeHandler(const std::vector<const ShopRemoteVo*>& changed);

    CampLandGoodsGrid mGoods{*this, CampLandGoodsGrid::Host::Window};
};
