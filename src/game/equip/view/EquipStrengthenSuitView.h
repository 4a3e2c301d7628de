/*
 * Fits the shared group-tab window to the master suits by overriding its hooks for tabs, title,
 * tier and red points. A change in the list of active steps makes it check the points again.
 */
#pragma once
#include <string_view>

#include "game/equip/view/EquipGroupTabsView.h"

// The master-suit window: one tab per group, a red point on a group with a step to activate.
class EquipStrengthenSuitView : public EquipGroupTabsView {
public:
    GAME_VIEW(EquipStrengthenSuitView, EquipGroupTabsView);
    static constexpr std::string_view kModuleName = "EquipStrengthenSuitView";
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT102.ui";

    using EquipGroupTabsView::EquipGroupTabsView;
    void active(const ViewArgs& args) override { EquipGroupTabsView::active(args); }
    bool deactive() override { return EquipGroupTabsView::deactive(); }
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

protected:
    std::span<const EquipConst::LabelledTab> groupTabs() const override;
    std::string titleName() const override { return "equipStrengthenSuit"; }
    int zsLv() const override { return EquipConst::ZS_LV_STRENGTHEN; }
    bool groupRed(int type) const override;

private:
    // The event brings no group with it, so the general check runs instead of one for a single
    // tab.
    void onSuitActiveListChangeHandler() { checkThingTip(); }
};
