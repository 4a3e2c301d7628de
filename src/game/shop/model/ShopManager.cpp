/*
 * Keeps the goods lists by shop type and answers lookups from them.
 */
#include "game/shop/model/ShopManager.h"

#include "game/shop/ShopConst.h"
#include "game/shop/ShopEvents.h"

void ShopManager::setShopItemList(int64_t shopType, std::vector<ShopItemVo> list) {
    // Stored before the event, so its listeners read the new list.
    mItems[shopType] = std::move(list);
    dispatchGlobalEvent(Event::ALL_SHOP_ITEM_UPDATE, int(shopType));
}

const std::vector<ShopItemVo>& ShopManager::getSelecteItemList(int64_t shopType) const {
    // One shared empty list lets an unknown type return a reference without adding a map entry.
    static const std::vector<ShopItemVo> kNone;
    auto it = mItems.find(shopType);
    return it == mItems.end() ? kNone : it->second;
}

const ShopItemVo* ShopManager::getShopItemDataById(int64_t shopType, int64_t goodsId) const {
    for (const ShopItemVo& item : getSelecteItemList(shopType)) {
        if (item.getId() == goodsId) {
            // Points into the stored list: replacing that list or calling reset invalidates it.
            return &item;
        }
    }
    return nullptr;
}

bool ShopManager::isCanBuyTowerGoods(int64_t goodsId) const {
    const ShopItemVo* item = getShopItemDataById(ShopConst::ShopType::TOWER, goodsId);
    return item && item->canBuy();
}
