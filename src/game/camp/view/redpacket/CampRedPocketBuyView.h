#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"

// The four envelope types to buy: each type's rewards, shares and price, and how many may
// still be bought today. Buying goes to the payment service.
class CampRedPocketBuyView : public View {
public:
    GAME_VIEW(CampRedPocketBuyView, View);
    static constexpr std::string_view kModuleName = "CampRedPocketBuyView";
    static constexpr const char* UI_FILENAME = "ui/campredpacket/camp_redpacket_send.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The buy button of the type's panel.
    void onBuyClick(int64_t type);
    // The type's award tip at its help button.
    void onHelpClick(int64_t type);

private:
    void refreshBuyState();
    std::shared_ptr<engine::Widget> panel(int64_t type) const;
    // The type's item place `imgGrid_1` or `imgGrid_2`, which holds its pooled cell.
    std::shared_ptr<engine::Widget> itemPlace(int64_t type, int i) const;
};
