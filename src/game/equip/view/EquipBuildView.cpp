#include "game/equip/view/EquipBuildView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "game/equip/model/EquipBuildManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/view/EquipWindowTabs.h"
#include "game/fightUp/FightUpConst.h"

namespace {

AppContext& app() { return AppContext::current(); }

ModulesDefine* liveModules() {
    AppContext* ctx = AppContext::currentOrNull();
    return ctx ? ctx->modulesOrNull() : nullptr;
}

} // namespace

void EquipBuildView::configUI() {
    BaseFullScreenViewT::configUI();
    mBtnQs->setVisible(false);
}

void EquipBuildView::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    checkThingTip();
}

bool EquipBuildView::deactive() { return BaseFullScreenViewT::deactive(); }

void EquipBuildView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    app().modules().get<EquipBuildManager>().addEventListener<&EquipBuildView::onTabThingTipChangeHandler>(
        EquipBuildManager::LocalEvent::THING_TIP_STATE_CHANGE, this);
}

void EquipBuildView::removeAllGlobalEventHandler() {
    BaseFullScreenViewT::removeAllGlobalEventHandler();
    ModulesDefine* modules = liveModules();
    if (EquipBuildManager* build = modules ? modules->find<EquipBuildManager>() : nullptr) {
        build->removeEventListener<&EquipBuildView::onTabThingTipChangeHandler>(
            EquipBuildManager::LocalEvent::THING_TIP_STATE_CHANGE, this);
    }
}

std::optional<int> EquipBuildView::getFightUpType() { return static_cast<int>(FightUpConst::Type::Strengthen); }

const std::vector<TabEntry>& EquipBuildView::getTabBtnList() {
    static const std::vector<TabEntry> kTabs = tabEntriesOf(EquipConst::getBuildTabShowList());
    return kTabs;
}

bool EquipBuildView::checkTabBtnIsShow(int64_t type) {
    return EquipWindowTabs::isShown(EquipConst::getBuildModuleOpenIdByType(type));
}

void EquipBuildView::checkThingTip() {
    for (const TabEntry& entry : getTabBtnList()) {
        checkTabThingTip(entry.type);
    }
}

void EquipBuildView::checkTabThingTip(int64_t type) {
    if (!app().modules().get<EquipBuildManager>().getThingTipState(int(type))) {
        hideTabThingTip(type);
        return;
    }
    showTabThingTip(type, 0, 0, EquipWindowTabs::newMarkOf(EquipConst::getBuildModuleOpenIdByType(type)));
}

void EquipBuildView::onTabThingTipChangeHandler(const int& type) { checkTabThingTip(type); }
