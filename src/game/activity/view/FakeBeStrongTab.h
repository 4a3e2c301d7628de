#pragma once
#include <string_view>

#include "game/activity/view/BeStrongTab.h"

// The guide in the stand-alone window: its own layout and button parameter. Its host never
// clears the selection, so a showing again keeps the group.
class FakeBeStrongTab : public BeStrongTab {
public:
    GAME_VIEW(FakeBeStrongTab, BeStrongTab);
    static constexpr std::string_view kModuleName = "FakeBeStrongTab";
    static constexpr const char* UI_FILENAME = "ui/activity/fakeBeStrong.ui";
    static constexpr const char* kTypeParam = "strongType";

    using BeStrongTab::BeStrongTab;
    void active(const ViewArgs& args) override { BeStrongTab::active(args); }
    bool deactive() override { return BeStrongTab::deactive(); }

protected:
    const char* typeParam() const override { return kTypeParam; }
};
