#pragma once
#include <string_view>

#include "game/shop/view/CampShopTab.h"

// The faction window's shop tab: the faction shop's page, every step of its life handed to it.
class CampShopTabView : public CampShopTab {
public:
    GAME_VIEW(CampShopTabView, CampShopTab);
    static constexpr std::string_view kModuleName = "CampShopTabView";
    // The shop page's own layout.
    static constexpr const char* UI_FILENAME = "ui/shop/shopBaseTab.ui";

    using CampShopTab::CampShopTab;
    void configUI() override { CampShopTab::configUI(); }
    void active(const ViewArgs& args) override { CampShopTab::active(args); }
    bool deactive() override { return CampShopTab::deactive(); }
    void bindAllEvents() override { CampShopTab::bindAllEvents(); }
    void addAllGlobalEventHandler() override { CampShopTab::addAllGlobalEventHandler(); }
    void removeAllGlobalEventHandler() override { CampShopTab::removeAllGlobalEventHandler(); }
};
