#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT101.h"

// The investment window: the month-card tab and the two investment tabs, each shown while its
// function is open, a red point per tab with something to take, and the gold and tavrin-coin
// counts.
class InvestmentActivityView : public BaseViewT101 {
public:
    GAME_VIEW(InvestmentActivityView, BaseViewT101);
    static constexpr std::string_view kModuleName = "InvestmentActivityView";
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT101.ui";

    using BaseViewT101::BaseViewT101;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseViewT101::deactive(); }
    void addAllGlobalEventHandler() override;

    const std::vector<TabEntry>& getTabBtnList() override;
    const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList() override;
    bool checkTabBtnIsShow(int64_t type) override;
    int getTabStyle() override { return TabStyle::Style_3; }

    void checkThingTip();

private:
    void onMenuRedPoint(const int64_t& functionId, const bool& state);
};
