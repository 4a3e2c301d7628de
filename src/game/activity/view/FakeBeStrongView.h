#pragma once
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT101.h"

// The stand-alone become-stronger window, opened while the function itself is still locked:
// one tab, `FakeBeStrongTab`, which it never clears: a showing again keeps the group.
class FakeBeStrongView : public BaseViewT101 {
public:
    GAME_VIEW(FakeBeStrongView, BaseViewT101);
    static constexpr std::string_view kModuleName = "FakeBeStrongView";
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT101.ui";

    using BaseViewT101::BaseViewT101;
    void configUI() override;
    void active(const ViewArgs& args) override { BaseViewT101::active(args); }
    bool deactive() override { return BaseViewT101::deactive(); }
    const std::vector<TabEntry>& getTabBtnList() override;

private:
    std::vector<TabEntry> mTabs;
};
