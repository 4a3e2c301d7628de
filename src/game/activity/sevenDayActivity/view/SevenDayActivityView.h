#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT101.h"

// The seven-day window: the tabs of the panels the current record holds, their label
// pictures and the title from the record, a badge per tab with something to claim, and the
// gold and tavrin-coin counts.
class SevenDayActivityView : public BaseViewT101 {
public:
    GAME_VIEW(SevenDayActivityView, BaseViewT101);
    static constexpr std::string_view kModuleName = "SevenDayActivityView";
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT101.ui";

    using BaseViewT101::BaseViewT101;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const std::vector<TabEntry>& getTabBtnList() override;
    const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList() override;
    bool checkTabBtnIsShow(int64_t type) override;
    int getTabStyle() override { return TabStyle::Style_3; }
    int getTitleStyle() override { return TitleStyle::Style_1; }

    // The label picture name of a tab: the tab name of the panel that shows it, or empty.
    std::string getTabRes(int64_t type) const;
    void updateTabBtnRes();
    void checkThingTip();

private:
    void onThingTipChange(const int64_t& type);
    void showThingTip(int64_t type);
};
