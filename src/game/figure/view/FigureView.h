#pragma once
#include <cstdint>
#include <optional>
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
    static constexpr int kBgOrder = -1;

    using BaseFullScreenViewT::BaseFullScreenViewT;
    // The background goes into the model area, under the pages' stages.
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseFullScreenViewT::deactive(); }
    void bindAllEvents() override;
    void unbindAllEvents() override;
    std::optional<int> getFightUpType() override;
    void onNewOpenTipChangeHandler() override { updateRedPoints(); }

    const std::vector<TabEntry>& getTabBtnList() override;
    const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList() override;
    bool checkTabBtnIsShow(int64_t type) override;
    // The help of the tab type last asked for.
    std::vector<std::string> getQsList() override;
    int64_t getHelpText() const { return mHelpText; }
    // The base's return, then back to the advance page.
    void doReturnAction() override;

    // Selects the tab (the base falls back to the first unlocked one) and hands it the
    // caller's parameter; the help follows the type asked for; the window keeps its close
    // button.
    void setTab(int64_t type, const ViewArgs& args = {});

private:
    void updateRedPoints();
    void onRedPointsHandler(int tabType, bool state);

    int64_t mHelpText = kWeaponHelpText;
};
