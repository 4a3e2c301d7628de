#pragma once
#include <string_view>

#include "game/equip/view/EquipGroupTabsView.h"

// The breakthrough window: one tab per group, a red point on a group that can break through.
class EquipEvolutionBreakView : public EquipGroupTabsView {
public:
    GAME_VIEW(EquipEvolutionBreakView, EquipGroupTabsView);
    static constexpr std::string_view kModuleName = "EquipEvolutionBreakView";
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT102.ui";

    using EquipGroupTabsView::EquipGroupTabsView;
    void active(const ViewArgs& args) override { EquipGroupTabsView::active(args); }
    bool deactive() override { return EquipGroupTabsView::deactive(); }

protected:
    std::span<const EquipConst::LabelledTab> groupTabs() const override;
    std::string titleName() const override { return "equipEvolutionBreak"; }
    int zsLv() const override { return EquipConst::ZS_LV_EVOLUTION; }
    bool groupRed(int type) const override;
};
