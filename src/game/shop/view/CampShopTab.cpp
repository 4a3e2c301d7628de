/*
 * Draws the faction shop's goods as rows cloned from a hidden template. Activation and a change of
 * the faction shop's list both rebuild the rows from ShopManager, while changes of other shops are
 * ignored.
 */
#include "game/shop/view/CampShopTab.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "game/shop/ShopConst.h"
#include "game/shop/ShopEvents.h"
#include "game/shop/model/ShopManager.h"

void CampShopTab::configUI() {
    mTemplate = getWidget("goodsTemplate");
    mTemplate->setVisible(false);
}

void CampShopTab::active(const ViewArgs& args) {
    View::active(args);
    drawGoods();
}

void CampShopTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&CampShopTab::onShopUpdate>(Event::ALL_SHOP_ITEM_UPDATE);
}

void CampShopTab::drawGoods() {
    // The ids are collected first; the rows and the empty label are then both derived from them,
    // so the three agree.
    mShown.clear();
    for (const ShopItemVo& goods :
         AppContext::current().modules().get<ShopManager>().getSelecteItemList(ShopConst::ShopType::CAMP)) {
        mShown.push_back(goods.getId());
    }
    auto list = getWidget<engine::ListView>("lvGoods");
    // Without this a redraw would append the new rows to the old ones.
    list->removeAllItems();
    for (int64_t id : mShown) {
        auto row = mTemplate->clone();
        // The template is hidden, so each clone is shown explicitly.
        row->setVisible(true);
        row->seek<engine::Label>("labGoodsId")->setText(std::to_string(id));
        list->pushBackItem(row);
    }
    getWidget("labEmpty")->setVisible(mShown.empty());
}

void CampShopTab::onShopUpdate(const int& shopType) {
    if (shopType == ShopConst::ShopType::CAMP) {
        drawGoods();
    }
}
