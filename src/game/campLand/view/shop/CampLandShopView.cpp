/*
 * Shows the shop's three counts, a grid of goods and a header for the player's own camp. Opening
 * asks the model for the shop record but draws no counts or goods itself: SHOP_INFO_CHANGE fills
 * the counts and rebuilds the grid, while SHOP_GOODS_CHANGE rebuilds the grid alone. Closing
 * empties the grid, so the goods appear again only after one of these two events.
 */
#include "game/campLand/view/shop/CampLandShopView.h"

#include <optional>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/view/CampLandViewUtil.h"

namespace {
using E = CampLandManager::LocalEvent;
using CampLandViewUtil::land;
} // namespace

const std::vector<ShopConst::CurrencyType>& CampLandShopView::getCurrencyTypeList() {
    // Static because the caller receives a reference, which must stay valid after the return.
    static const std::vector<ShopConst::CurrencyType> kList{ShopConst::CurrencyType::Gold, ShopConst::CurrencyType::TavrinCoin,
                                                            ShopConst::CurrencyType::Reputation};
    return kList;
}

void CampLandShopView::configUI() {
    BaseViewT101::configUI();
    setTitle("campLandShop");
    mGoods.bind(getWidget<engine::GridView>("gvShop"));
}

void CampLandShopView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    // The faction module may be absent; the shop then opens with the flag left as it was.
    if (CampHallFaction* faction = app().modules().find<CampHallFaction>()) {
        faction->setFlagValue(CampLandConst::FlagKey::CampLandShop, false);
    }
    land().dispatchEvent(E::CS_SHOP_INFO);
    updateCampInfo();
}

bool CampLandShopView::deactive() {
    // When the base class refuses to close, the view stays active and must keep its goods.
    if (!BaseViewT101::deactive()) {
        return false;
    }
    mGoods.clear();
    return true;
}

void CampLandShopView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    CampLandManager& m = land();
    m.addEventListener<&CampLandShopView::onShopInfoHandler>(E::SHOP_INFO_CHANGE, this);
    m.addEventListener<&CampLandShopView::onGoodsChangeHandler>(E::SHOP_GOODS_CHANGE, this);
}

void CampLandShopView::removeAllGlobalEventHandler() {
    // The manager is looked up anew and may be gone by now; the base class still has to remove its
    // own handlers.
    if (CampLandManager* m = CampLandViewUtil::liveLand()) {
        m->removeEventListener<&CampLandShopView::onShopInfoHandler>(E::SHOP_INFO_CHANGE, this);
        m->removeEventListener<&CampLandShopView::onGoodsChangeHandler>(E::SHOP_GOODS_CHANGE, this);
    }
    BaseViewT101::removeAllGlobalEventHandler();
}

void CampLandShopView::updateCampInfo() { CampLandViewUtil::showOwnCampHeader(*this); }

void CampLandShopView::onShopInfoHandler() {
    const CampLandManager::ShopInfo& shop = land().getShopInfo();
    getWidget<engine::Label>("labActive")->setText(std::to_string(shop.curNum));
    getWidget<engine::Label>("labCanActive")->setText(std::to_string(shop.leftNum));
    getWidget<engine::Label>("labNoneActive")->setText(std::to_string(shop.noNum));
    mGoods.rebuild();
}

// The model has stored the changed records before it says so; the counts stay.
void CampLandShopView::onGoodsChangeHandler(const std::vector<const ShopRemoteVo*>&) { mGoods.rebuild(); }
