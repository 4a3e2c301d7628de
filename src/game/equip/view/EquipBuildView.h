#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/equip/view/EquipTabsWindow.h"

// The build window: the up-star, up-quality, blessing and rebirth tabs of the unlocked
// functions with their red points. It has no help.
class EquipBuildView : public EquipTabsWindow {
public:
    GAME_VIEW(EquipBuildView, EquipTabsWindow);
    static constexpr std::string_view kModuleName = "EquipBuildView";
    static constexpr const char* UI_FILENAME = "ui/base/baseFullScreenViewT.ui";

    using EquipTabsWindow::EquipTabsWindow;
    void active(const ViewArgs& args) override { EquipTabsWindow::active(args); }
    bool deactive() override { return EquipTabsWindow::deactive(); }
    void configUI() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const std::vector<TabEntry>& getTabBtnList() override;

protected:
    std::optional<int64_t> tabFunctionId(int64_t type) const override;
    bool tabRed(int64_t type) const override;

private:
    void onTabThingTipChangeHandler(const int& type);
};
