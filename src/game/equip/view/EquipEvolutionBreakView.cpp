/*
 * Gives the group tabs window the breakthrough tabs and asks EquipEvolutionManager for a group's
 * red point.
 */
#include "game/equip/view/EquipEvolutionBreakView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/equip/model/EquipEvolutionManager.h"

std::span<const EquipConst::LabelledTab> EquipEvolutionBreakView::groupTabs() const {
    // Static storage keeps the returned span valid after the call.
    static constexpr auto kTabs = EquipConst::getEvolutionBreakTabShowList();
    return kTabs;
}

bool EquipEvolutionBreakView::groupRed(int type) const {
    return AppContext::current().modules().get<EquipEvolutionManager>().checkViewSubTypeIsCanBreak(type);
}
