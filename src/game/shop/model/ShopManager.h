#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/framework/Model.h"
#include "game/shop/model/vo/ShopItemVo.h"
#include "game/shop/model/vo/TowerShopInfo.h"

// The shops, as far as they are known so far: the guided diamond tab, and the goods lists
// by shop type that the shop's packets fill (nothing fills them yet, so every list is empty).
class ShopManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ShopManager";
    explicit ShopManager(AppContext& ctx) : Model(ctx) {}
    // Whether the guided diamond-shop tab shows; while it does, the diamond shop opens through
    // its copy function although the diamond shop itself is still locked.
    bool getGuideItemTabShowList() const { return mGuideItemTabShow; }
    void setGuideItemTabShowList(bool show) { mGuideItemTabShow = show; }

    // Replaces a shop's goods list and sends ALL_SHOP_ITEM_UPDATE with its type.
    void setShopItemList(int64_t shopType, std::vector<ShopItemVo> list);
    // The goods of a shop (`ShopConst::ShopType`), in order; empty when unknown.
    const std::vector<ShopItemVo>& getSelecteItemList(int64_t shopType) const;
    // A goods of a shop, or null.
    const ShopItemVo* getShopItemDataById(int64_t shopType, int64_t goodsId) const;
    // The goods is in the tower shop and can be bought now.
    bool isCanBuyTowerGoods(int64_t goodsId) const;

    // The shop tab a shop window opens on next; windows that lead to the shop set it.
    void setShopTabType(int64_t type) { mShopTabType = type; }
    int64_t getShopTabType() const { return mShopTabType; }

    // The trial tower's star totals.
    TowerShopInfo& getTowerShopInfo() { return mTowerShopInfo; }
    const TowerShopInfo& getTowerShopInfo() const { return mTowerShopInfo; }

    void reset() override {
        mGuideItemTabShow = false;
        mItems.clear();
        mTowerShopInfo = {};
        mShopTabType = 0;
    }

private:
    int64_t mShopTabType = 0;
    bool mGuideItemTabShow = false;
    std::map<int64_t, std::vector<ShopItemVo>> mItems;
    TowerShopInfo mTowerShopInfo;
};
