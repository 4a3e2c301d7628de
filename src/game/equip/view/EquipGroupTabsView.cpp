/*
 * Drives a window of group tabs whose red points are worked out afresh from groupRed. Opening the
 * window, a completed bag update and a fitting detail record all lead to checkThingTip, which goes
 * over the whole tab list. The derived class supplies the tabs, title, tier and test.
 */
#include "game/equip/view/EquipGroupTabsView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/props/PropsConst.h"
#include "game/equip/view/tab/EquipTierCells.h"

const std::vector<TabEntry>& EquipGroupTabsView::getTabBtnList() {
    // Filled at first use, because groupTabs belongs to the derived class. The labels are looked
    // up once and kept for the life of the window.
    if (mTabs.empty()) {
        for (const EquipConst::LabelledTab& tab : groupTabs()) {
            TabEntry& entry = mTabs.emplace_back();
            entry.type = tab.tab.type;
            entry.viewName = std::string(tab.tab.viewName);
            entry.tabLabel = LanguageUtil::getLanguage(tab.tabLabel);
        }
    }
    return mTabs;
}

void EquipGroupTabsView::configUI() {
    BaseViewT102::configUI();
    setTitle(titleName());
}

void EquipGroupTabsView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    checkThingTip();
}

void EquipGroupTabsView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&EquipGroupTabsView::onEquipDataBackHandler>(Event::UPDATE_EQUIP_DETAIL);
    app().modules().get<BagManager>().addEventListener<&EquipGroupTabsView::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
}

void EquipGroupTabsView::removeAllGlobalEventHandler() {
    BaseViewT102::removeAllGlobalEventHandler();
    // The bag module may be gone by the time the window is torn down; then there is nothing to
    // unregister from.
    ModulesDefine* m = liveModules();
    if (auto* bag = m ? m->find<BagManager>() : nullptr) {
        bag->removeEventListener<&EquipGroupTabsView::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                          this);
    }
}

void EquipGroupTabsView::checkThingTip() {
    for (const TabEntry& tab : getTabBtnList()) {
        if (groupRed(int(tab.type))) {
            showTabThingTip(tab.type);
        } else {
            // Hiding matters as much as showing: a point lit earlier must go out once the step is
            // taken.
            hideTabThingTip(tab.type);
        }
    }
}

void EquipGroupTabsView::onEquipDataBackHandler(const EquipDataVo& vo) {
    // Records of other tiers, or of pieces the role does not wear, cannot change these points and
    // are skipped.
    if (EquipTierCells::isRoleWornDetail(vo) && vo.getZsLv() == zsLv()) {
        checkThingTip();
    }
}
