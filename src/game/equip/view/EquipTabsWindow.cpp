/*
 * Shows and marks the tabs of a window through two questions the derived class answers: which
 * function a tab belongs to and whether its point is on. Activation checks every tab once; later
 * checks can be made per tab.
 */
#include "game/equip/view/EquipTabsWindow.h"

#include "game/equip/view/EquipWindowTabs.h"
#include "game/fightUp/FightUpConst.h"

void EquipTabsWindow::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    checkThingTip();
}

std::optional<int> EquipTabsWindow::getFightUpType() { return static_cast<int>(FightUpConst::Type::Strengthen); }

bool EquipTabsWindow::checkTabBtnIsShow(int64_t type) { return EquipWindowTabs::isShown(tabFunctionId(type)); }

void EquipTabsWindow::checkThingTip() {
    for (const TabEntry& entry : getTabBtnList()) {
        checkTabThingTip(entry.type);
    }
}

void EquipTabsWindow::checkTabThingTip(int64_t type) {
    if (!tabRed(type)) {
        hideTabThingTip(type);
        return;
    }
    showTabThingTip(type, 0, 0, EquipWindowTabs::newMarkOf(tabFunctionId(type)));
}
