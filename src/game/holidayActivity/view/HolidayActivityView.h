#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT101.h"

// The holiday window: one picture tab per activity the client knows, each shown while its
// activity runs. No title picture, no currency bar, no red points.
class HolidayActivityView : public BaseViewT101 {
public:
    GAME_VIEW(HolidayActivityView, BaseViewT101);
    static constexpr std::string_view kModuleName = "HolidayActivityView";
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT101.ui";

    using BaseViewT101::BaseViewT101;
    void active(const ViewArgs& args) override { BaseViewT101::active(args); }
    bool deactive() override { return BaseViewT101::deactive(); }

    const std::vector<TabEntry>& getTabBtnList() override;
    bool checkTabBtnIsShow(int64_t type) override;
    int getTabStyle() override { return TabStyle::Style_3; }
};
