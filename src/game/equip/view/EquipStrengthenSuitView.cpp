#include "game/equip/view/EquipStrengthenSuitView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equip/model/vo/EquipStrengthenSuitInfoVo.h"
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

const std::vector<TabEntry>& EquipStrengthenSuitView::getTabBtnList() {
    if (mTabs.empty()) {
        for (const EquipConst::LabelledTab& tab : EquipConst::getStrengthenSuitTabShowList()) {
            TabEntry& entry = mTabs.emplace_back();
            entry.type = tab.tab.type;
            entry.viewName = std::string(tab.tab.viewName);
            entry.tabLabel = LanguageUtil::getLanguage(tab.tabLabel);
        }
    }
    return mTabs;
}

void EquipStrengthenSuitView::configUI() {
    BaseViewT102::configUI();
    setTitle("equipStrengthenSuit");
}

void EquipStrengthenSuitView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    checkThingTip();
}

void EquipStrengthenSuitView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&EquipStrengthenSuitView::onEquipDataBackHandler>(Event::UPDATE_EQUIP_DETAIL);
    ModulesDefine& m = app().modules();
    m.get<EquipStrengthenManager>().addEventListener<&EquipStrengthenSuitView::onSuitActiveListChangeHandler>(
        EquipStrengthenManager::LocalEvent::SUIT_ACTIVE_LIST_CHANGE, this);
    m.get<BagManager>().addEventListener<&EquipStrengthenSuitView::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
}

void EquipStrengthenSuitView::removeAllGlobalEventHandler() {
    BaseViewT102::removeAllGlobalEventHandler();
    ModulesDefine* m = liveModules();
    if (auto* s = m ? m->find<EquipStrengthenManager>() : nullptr) {
        s->removeEventListener<&EquipStrengthenSuitView::onSuitActiveListChangeHandler>(
            EquipStrengthenManager::LocalEvent::SUIT_ACTIVE_LIST_CHANGE, this);
    }
    if (auto* bag = m ? m->find<BagManager>() : nullptr) {
        bag->removeEventListener<&EquipStrengthenSuitView::onBagUpdateHandler>(
            BagBaseManager::EventName::UPDATE_COMPLETE, this);
    }
}

void EquipStrengthenSuitView::checkThingTip() {
    const EquipStrengthenManager& model = app().modules().get<EquipStrengthenManager>();
    for (const TabEntry& tab : getTabBtnList()) {
        hideTabThingTip(tab.type);
        for (const EquipStrengthenSuitInfoVo& step : model.getSuitInfoListByType(int(tab.type))) {
            if (model.getSuitIsCanActive(step.getId())) {
                showTabThingTip(tab.type);
                break;
            }
        }
    }
}

void EquipStrengthenSuitView::onEquipDataBackHandler(const EquipDataVo& vo) {
    if (app().modules().get<RoleManager>().checkIsRole(vo.getOwnerId()) &&
        vo.getSource() == PropsConst::SourceType::Figure && vo.getZsLv() == EquipConst::ZS_LV_STRENGTHEN) {
        checkThingTip();
    }
}
