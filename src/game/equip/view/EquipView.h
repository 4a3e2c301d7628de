/*
 * Declares the forge window on top of EquipTabsWindow, which asks it for each tab's function and
 * red point. It adds a listener on EquipManager, a tier badge and a help text, and settles badge
 * and help button each time a page is shown.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/equip/view/EquipTabsWindow.h"

// The forge window: the strengthen, evolution, enchant and quenching tabs of the unlocked
// functions, their red points, the rebirth-tier badge of the shown tab and the quenching help.
class EquipView : public EquipTabsWindow {
public:
    GAME_VIEW(EquipView, EquipTabsWindow);
    static constexpr std::string_view kModuleName = "EquipView";
    static constexpr const char* UI_FILENAME = "ui/equip/equip.ui";
    // Language id of the help text, which getQsList returns for the Exercise tab alone.
    static constexpr int64_t kQsText = 83003;

    using EquipTabsWindow::EquipTabsWindow;
    void active(const ViewArgs& args) override { EquipTabsWindow::active(args); }
    bool deactive() override { return EquipTabsWindow::deactive(); }
    void configUI() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void onNewOpenTipChangeHandler() override;

    const std::vector<TabEntry>& getTabBtnList() override;
    std::vector<std::string> getQsList() override;
    std::string getDefaultViewTitle() override { return "equip"; }
    // Sets or clears the point of each sub-tab of the open tab; does nothing while no tab is open.
    void checkSubTabThingTip() override;

    const std::shared_ptr<engine::Picture>& getImgZsLv() const { return mImgZsLv; }
    const std::shared_ptr<engine::Button>& getBtnQs() const { return mBtnQs; }

protected:
    void showTabShowView(const ViewArgs& args) override;
    std::optional<int64_t> tabFunctionId(int64_t type) const override;
    bool tabRed(int64_t type) const override;

private:
    void onTabThingTipChangeHandler(const int& type);

    // Looked up in configUI and not set before that call.
    std::shared_ptr<engine::Picture> mImgZsLv;
};
