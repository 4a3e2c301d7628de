#pragma once
#include <string_view>

#include "game/activity/view/BeStrongTab.h"

// The same tab in the stand-alone window.
class FakeBeStrongTab : public BeStrongTab {
public:
    GAME_VIEW(FakeBeStrongTab, BeStrongTab);
    static constexpr std::string_view kModuleName = "FakeBeStrongTab";
    static constexpr const char* UI_FILENAME = "ui/activity/beStrongTab.ui";

    using BeStrongTab::BeStrongTab;
    void active(const ViewArgs& args) override { BeStrongTab::active(args); }
    bool deactive() override { return BeStrongTab::deactive(); }
};
