/*
 * Supplies the build window with its tabs, their function ids and their red points. The red state
 * lives in EquipBuildManager: tabRed reads it on request, and the manager's event names the tab
 * type to check again. The listener added with the global handlers must be removed with them.
 */
#include "game/equip/view/EquipBuildView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "game/base/view/TabEntries.h"
#include "game/equip/model/EquipBuildManager.h"
#include "game/equip/model/EquipConst.h"

void EquipBuildView::configUI() {
    EquipTabsWindow::configUI();
    mBtnQs->setVisible(false);
}

void EquipBuildView::addAllGlobalEventHandler() {
    EquipTabsWindow::addAllGlobalEventHandler();
    app().modules().get<EquipBuildManager>().addEventListener<&EquipBuildView::onTabThingTipChangeHandler>(
        EquipBuildManager::LocalEvent::THING_TIP_STATE_CHANGE, this);
}

void EquipBuildView::removeAllGlobalEventHandler() {
    EquipTabsWindow::removeAllGlobalEventHandler();
    // The modules may already be gone when the window closes, so both they and the manager are
    // looked up without assuming they exist.
    ModulesDefine* modules = liveModules();
    if (EquipBuildManager* build = modules ? modules->find<EquipBuildManager>() : nullptr) {
        build->removeEventListener<&EquipBuildView::onTabThingTipChangeHandler>(
            EquipBuildManager::LocalEvent::THING_TIP_STATE_CHANGE, this);
    }
}

const std::vector<TabEntry>& EquipBuildView::getTabBtnList() {
    // Built at the first call and then shared by all instances, so later calls return the same
    // list.
    static const std::vector<TabEntry> kTabs = tabEntriesOf(EquipConst::getBuildTabShowList());
    return kTabs;
}

std::optional<int64_t> EquipBuildView::tabFunctionId(int64_t type) const {
    return EquipConst::getBuildModuleOpenIdByType(type);
}

bool EquipBuildView::tabRed(int64_t type) const {
    return app().modules().get<EquipBuildManager>().getThingTipState(int(type));
}

void EquipBuildView::onTabThingTipChangeHandler(const int& type) { checkTabThingTip(type); }
