/*
 * Runs the shop tab by tying a goods grid to the manager's shop events. Activation dispatches a
 * request for the shop info, and the goods are built when SHOP_INFO_CHANGE or SHOP_GOODS_CHANGE is
 * heard. Both handlers end in rebuild, which refreshes the grid and then announces the shop post
 * counts.
 */
#include "game/campLand/view/profit/CampLandProfitShopView.h"

#include <string>

#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/campLand/view/profit/CampLandProfitCounts.h"
#include "game/scene/URLManager.h"

namespace {
using E = CampLandManager::LocalEvent;
using CampLandViewUtil::land;
// Serves both as the class whose posts are counted and as the number of the heading's pictures.
constexpr int64_t kShop = CampLandConst::ProfitSumType::Shop;
} // namespace

void CampLandProfitShopView::configUI() {
    View::configUI();
    const std::string icon = std::to_string(kShop);
    getWidget<engine::Picture>("imgIcon")->loadTexture(URLManager::getLandProfitIcon(icon));
    getWidget<engine::Picture>("imgName")->loadTexture(URLManager::getLandProfitNameIcon(icon));
    getWidget<engine::RichLabel>("richTitle")->setText(LanguageUtil::getLanguage(kTitleText));
    getWidget("wtTemplate")->setVisible(false);
    // The grid widget has to be bound before the first shop event can lead to rebuild.
    mGoods.bind(getWidget<engine::GridView>("gvShop"));
}

void CampLandProfitShopView::active(const ViewArgs& args) {
    View::active(args);
    // The tab leaves the shop's red point to the shop window.
    land().dispatchEvent(E::CS_SHOP_INFO);
}

bool CampLandProfitShopView::deactive() {
    if (!View::deactive()) {
        return false;
    }
    // Cleared once the base has agreed to close; after a refusal the goods stay on show.
    mGoods.clear();
    return true;
}

void CampLandProfitShopView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    CampLandManager& m = land();
    m.addEventListener<&CampLandProfitShopView::onShopInfoHandler>(E::SHOP_INFO_CHANGE, this);
    m.addEventListener<&CampLandProfitShopView::onGoodsChangeHandler>(E::SHOP_GOODS_CHANGE, this);
}

void CampLandProfitShopView::removeAllGlobalEventHandler() {
    // The manager is reached by pointer because it may be gone before the tab; its listeners then
    // need no removal.
    if (CampLandManager* m = CampLandViewUtil::liveLand()) {
        m->removeEventListener<&CampLandProfitShopView::onShopInfoHandler>(E::SHOP_INFO_CHANGE, this);
        m->removeEventListener<&CampLandProfitShopView::onGoodsChangeHandler>(E::SHOP_GOODS_CHANGE, this);
    }
    View::removeAllGlobalEventHandler();
}

// Takes no data from the event; rebuild lets the goods grid renew itself as a whole.
void CampLandProfitShopView::onShopInfoHandler() { rebuild(); }

// The model has stored the changed records before it says so.
void CampLandProfitShopView::onGoodsChangeHandler(const std::vector<const ShopRemoteVo*>&) { rebuild(); }

void CampLandProfitShopView::rebuild() {
    mGoods.rebuild();
    // Sent after each rebuild, whichever event caused it, so the head counts are renewed together
    // with the goods.
    land().dispatchEvent(E::MAX_INFO_CHANGE, CampLandProfitCounts::countPosts(land(), kShop));
}
