#include "game/equip/view/EquipEvolutionBreakView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipEvolutionManager.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/props/PropsConst.h"
#include "game/role/model/RoleManager.h"

namespace {

AppContext& app() { return AppContext::current(); }
ModulesDefine* liveModules() {
    AppContext* ctx = AppContext::currentOrNull();
    return ctx ? ctx->modulesOrNull() : nullptr;
}

} // namespace

const std::vector<TabEntry>& EquipEvolutionBreakView::getTabBtnList() {
    if (mTabs.empty()) {
        for (const EquipConst::LabelledTab& tab : EquipConst::getEvolutionBreakTabShowList()) {
            TabEntry& entry = mTabs.emplace_back();
            entry.type = tab.tab.type;
            entry.viewName = std::string(tab.tab.viewName);
            entry.tabLabel = LanguageUtil::getLanguage(tab.tabLabel);
        }
    }
    return mTabs;
}

void EquipEvolutionBreakView::configUI() {
    BaseViewT102::configUI();
    setTitle("equipEvolutionBreak");
}

void EquipEvolutionBreakView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    checkThingTip();
}

void EquipEvolutionBreakView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&EquipEvolutionBreakView::onEquipDataBackHandler>(Event::UPDATE_EQUIP_DETAIL);
    ModulesDefine& m = app().modules();
    m.get<BagManager>().addEventListener<&EquipEvolutionBreakView::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
}

void EquipEvolutionBreakView::removeAllGlobalEventHandler() {
    BaseViewT102::removeAllGlobalEventHandler();
    ModulesDefine* m = liveModules();
    if (auto* bag = m ? m->find<BagManager>() : nullptr) {
        bag->removeEventListener<&EquipEvolutionBreakView::onBagUpdateHandler>(
            BagBaseManager::EventName::UPDATE_COMPLETE, this);
    }
}

void EquipEvolutionBreakView::checkThingTip() {
    const EquipEvolutionManager& model = app().modules().get<EquipEvolutionManager>();
    for (const TabEntry& tab : getTabBtnList()) {
        if (model.checkViewSubTypeIsCanBreak(int(tab.type))) {
            showTabThingTip(tab.type);
        } else {
            hideTabThingTip(tab.type);
        }
    }
}

void EquipEvolutionBreakView::onEquipDataBackHandler(const EquipDataVo& vo) {
    if (app().modules().get<RoleManager>().checkIsRole(vo.getOwnerId()) &&
        vo.getSource() == PropsConst::SourceType::Figure && vo.getZsLv() == EquipConst::ZS_LV_EVOLUTION) {
        checkThingTip();
    }
}
