#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/View.h"
#include "game/base/view/ITabPage.h"

// The become-stronger tab, in the daily hub ("BeStrongTab") and in the stand-alone window
// ("FakeBeStrongTab"), as far as its openers ask: the group to show. Its lists come with the
// tab.
class BeStrongTab : public View, public ITabPage {
public:
    GAME_VIEW(BeStrongTab, View);
    static constexpr std::string_view kModuleName = "BeStrongTab";
    static constexpr const char* UI_FILENAME = "ui/activity/beStrongTab.ui";

    using View::View;
    // Opening afresh clears the tab's red point in the daily hub.
    void active(const ViewArgs& args) override;
    bool deactive() override { return View::deactive(); }
    // Selects the group of the arguments' `tabId` (a `TabRequest`).
    void setParam(const ViewArgs& args) override;
    // The first group until one is asked for.
    int64_t getSelectGroupId() const { return mGroupId; }

private:
    int64_t mGroupId = 1;
};
