#pragma once
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/campLand/view/shop/CampLandGoodsGrid.h"

class ShopRemoteVo;

// The profit frame's shop tab: the territory goods, and the frame's head counts for the shop
// posts after each rebuild.
class CampLandProfitShopView : public View {
public:
    GAME_VIEW(CampLandProfitShopView, View);
    static constexpr std::string_view kModuleName = "CampLandProfitShopView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandProfitShop.ui";
    static constexpr int64_t kTitleText = 40070;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const CampLandGoodsGrid& goods() const { return mGoods; }

private:
    void onShopInfoHandler();
    void onGoodsChangeHandler(const std::vector<const ShopRemoteVo*>& changed);
    void rebuild();

    CampLandGoodsGrid mGoods{*this, CampLandGoodsGrid::Host::Tab};
};
