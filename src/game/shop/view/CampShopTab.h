#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/View.h"
#include "engine/Forward.h"

// The faction shop's tab, as little of it as the faction window needs: one row per goods of
// the faction shop, by goods id, redrawn when the shop's list changes. The shop feature
// completes it.
class CampShopTab : public View {
public:
    GAME_VIEW_BASE(CampShopTab, View);
    static constexpr const char* UI_FILENAME = "ui/shop/shopBaseTab.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return View::deactive(); }
    void addAllGlobalEventHandler() override;

    // The goods ids shown, in the shop's order.
    const std::vector<int64_t>& getShownGoods() const { return mShown; }

private:
    void drawGoods();
    void onShopUpdate(const int& shopType);

    engine::Widget::Ptr mTemplate;
    std::vector<int64_t> mShown;
};
