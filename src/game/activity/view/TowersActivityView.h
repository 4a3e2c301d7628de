#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/View.h"

// The towers-activity window, as far as its opener and the claim ask: it asks for the panel
// each time it opens and claims through the controller. Its content comes with the window.
class TowersActivityView : public View {
public:
    GAME_VIEW(TowersActivityView, View);
    static constexpr std::string_view kModuleName = "TowersActivityView";
    static constexpr const char* UI_FILENAME = "ui/activity/towersActivity.ui";
    // The openers.
    static constexpr int64_t kFromHud = 1;
    static constexpr int64_t kFromTower = 2;

    using View::View;
    // The opener type as its one argument (the HUD when none).
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    int64_t getOpenType() const { return mOpenType; }

private:
    void onBtnCloseClick();
    void onBtnGetClick();

    int64_t mOpenType = kFromHud;
};
