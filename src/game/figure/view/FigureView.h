#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/view/BaseFullScreenViewT.h"

// The figure window: the divine-weapon tab and the wing tab, each shown while its function
// is unlocked, with the tabs' red points from the figure hub.
class FigureView : public BaseFullScreenViewT {
public:
    GAME_VIEW(FigureView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "FigureView";
    static constexpr const char* UI_FILENAME = "ui/base/baseFullScreenViewT.ui";
    static constexpr int64_t kWeaponHelpText = 2501;
    static constexpr int64_t kWingHelpText = 2420;

    using BaseFullScreenViewT::BaseFullScreenViewT;
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseFullScreenViewT::deactive(); }
    void addAllGlobalEventHandler() override;

    const std::vector<TabEntry>& getTabBtnList() override;
    bool checkTabBtnIsShow(int64_t type) override;
    // The help of the tab shown.
    std::vector<std::string> getQsList() override;
    // The base's return, then back to the advance page.
    void doReturnAction() override;

    // Selects the tab (the base falls back to the first unlocked one) and hands it the
    // caller's parameter; the window keeps its close button.
    void setTab(int64_t type, const ViewArgs& args = {});

private:
    void updateRedPoints();
    void onRedPointsHandler(int tabType, bool state);
};
