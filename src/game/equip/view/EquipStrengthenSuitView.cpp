/*
 * Supplies the tabs of the window and decides which of them carry a red point, by asking
 * EquipStrengthenManager. On top of the base class's handlers it puts one listener on the manager,
 * so adding and removing it must stay paired.
 */
#include "game/equip/view/EquipStrengthenSuitView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equip/model/vo/EquipStrengthenSuitInfoVo.h"

std::span<const EquipConst::LabelledTab> EquipStrengthenSuitView::groupTabs() const {
    static constexpr auto kTabs = EquipConst::getStrengthenSuitTabShowList();
    return kTabs;
}

// Activating a step moves the points as well as the bag and the records do.
void EquipStrengthenSuitView::addAllGlobalEventHandler() {
    EquipGroupTabsView::addAllGlobalEventHandler();
    AppContext::current().modules().get<EquipStrengthenManager>().addEventListener<
        &EquipStrengthenSuitView::onSuitActiveListChangeHandler>(
        EquipStrengthenManager::LocalEvent::SUIT_ACTIVE_LIST_CHANGE, this);
}

void EquipStrengthenSuitView::removeAllGlobalEventHandler() {
    EquipGroupTabsView::removeAllGlobalEventHandler();
    // The modules may be gone during shutdown, and a missing manager means there is no listener
    // left to remove.
    ModulesDefine* m = liveModules();
    if (auto* s = m ? m->find<EquipStrengthenManager>() : nullptr) {
        s->removeEventListener<&EquipStrengthenSuitView::onSuitActiveListChangeHandler>(
            EquipStrengthenManager::LocalEvent::SUIT_ACTIVE_LIST_CHANGE, this);
    }
}

// One step that can be activated is enough, so the search stops at the first; an empty group gives
// false.
bool EquipStrengthenSuitView::groupRed(int type) const {
    const EquipStrengthenManager& model = AppContext::current().modules().get<EquipStrengthenManager>();
    for (const EquipStrengthenSuitInfoVo& step : model.getSuitInfoListByType(type)) {
        if (model.getSuitIsCanActive(step.getId())) {
            return true;
        }
    }
    return false;
}
