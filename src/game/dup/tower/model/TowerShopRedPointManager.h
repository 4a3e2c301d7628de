#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The tower-shop goods the player has clicked, so that each goods shows its badge until the
// first click, kept in local storage under the role's id for ten days.
class TowerShopRedPointManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TowerShopRedPointManager";
    static constexpr std::string_view kStoreKey = "TowerShopItem";
    static constexpr int64_t kKeepSeconds = 3600 * 24 * 10;
    static constexpr int64_t kReclickSeconds = 3600;
    using ClickDic = std::map<int64_t, int64_t>; // goods id → server time of the last click
    struct LocalEvent {
        static constexpr EventName<> RED_POINT_CHANGE{"RED_POINT_CHANGE"};
    };
    explicit TowerShopRedPointManager(AppContext& ctx) : Model(ctx) {}

    // (Re)loads the clicked goods of the current role and drops entries older than ten days.
    void initShopItemData();
    // Records a click on a goods of the tower shop.
    void addClickShopItem(int64_t goodsId);
    // The goods needs a badge: in the tower shop, buyable, never bought and never clicked.
    bool isClickShopItem(int64_t goodsId);
    bool isRedPointByAllShop();
    const std::optional<ClickDic>& clicked() const { return mClicked; }

    // The stored text form: "{10,20,[7]=70}"; anything not of that form is the empty dictionary.
    static ClickDic parseStore(std::string_view text);
    static std::string writeStore(const ClickDic& dic);

    void reset() override {
        mClicked.reset();
    }

private:
    void ensureLoaded();
    std::string roleGroup() const;

    std::optional<ClickDic> mClicked;
};
