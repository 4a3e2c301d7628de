#include "game/equip/view/EquipView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/view/EquipWindowTabs.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/view/EquipZsLvPage.h"
#include "game/fightUp/FightUpConst.h"
#include "game/role/model/RoleManager.h"

namespace {

AppContext& app() { return AppContext::current(); }

// Null while the client shuts down.
ModulesDefine* liveModules() {
    AppContext* ctx = AppContext::currentOrNull();
    return ctx ? ctx->modulesOrNull() : nullptr;
}

} // namespace

void EquipView::configUI() {
    BaseFullScreenViewT::configUI();
    mImgZsLv = getWidget<engine::Picture>("imgZsLv");
    mImgZsLv->setVisible(false);
    mBtnQs->setVisible(false);
}

void EquipView::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    checkThingTip();
}

bool EquipView::deactive() { return BaseFullScreenViewT::deactive(); }

void EquipView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    app().modules().get<EquipManager>().addEventListener<&EquipView::onTabThingTipChangeHandler>(
        EquipManager::LocalEvent::THING_TIP_STATE_CHANGE, this);
}

void EquipView::removeAllGlobalEventHandler() {
    BaseFullScreenViewT::removeAllGlobalEventHandler();
    ModulesDefine* modules = liveModules();
    if (EquipManager* equip = modules ? modules->find<EquipManager>() : nullptr) {
        equip->removeEventListener<&EquipView::onTabThingTipChangeHandler>(
            EquipManager::LocalEvent::THING_TIP_STATE_CHANGE, this);
    }
}

std::optional<int> EquipView::getFightUpType() { return static_cast<int>(FightUpConst::Type::Strengthen); }

const std::vector<TabEntry>& EquipView::getTabBtnList() {
    static const std::vector<TabEntry> kTabs = tabEntriesOf(EquipConst::getTabShowList());
    return kTabs;
}

bool EquipView::checkTabBtnIsShow(int64_t type) {
    return EquipWindowTabs::isShown(EquipConst::getModuleOpenIdByType(type));
}

std::vector<std::string> EquipView::getQsList() {
    if (getNowTabType() == EquipConst::TabType::Exercise.type) {
        return {LanguageUtil::getLanguage(kQsText)};
    }
    return {};
}

void EquipView::showTabShowView(const ViewArgs& args) {
    BaseFullScreenViewT::showTabShowView(args);
    const auto* page = dynamic_cast<const EquipZsLvPage*>(getNowTabShowView());
    const int64_t rebirth = app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel();
    if (page && rebirth > 0) {
        mImgZsLv->loadTexture("equip.ZsLv" + std::to_string(page->getZsLv()) + ".png");
        mImgZsLv->setVisible(true);
    } else {
        mImgZsLv->setVisible(false);
    }
    mBtnQs->setVisible(getNowTabType() == EquipConst::TabType::Exercise.type);
}

void EquipView::checkThingTip() {
    for (const TabEntry& entry : getTabBtnList()) {
        checkTabThingTip(entry.type);
    }
}

void EquipView::checkTabThingTip(int64_t type) {
    if (!app().modules().get<EquipManager>().getThingTipState(int(type))) {
        hideTabThingTip(type);
        return;
    }
    showTabThingTip(type, 0, 0, EquipWindowTabs::newMarkOf(EquipConst::getModuleOpenIdByType(type)));
}

void EquipView::checkSubTabThingTip() {
    const std::optional<int64_t> now = getNowTabType();
    if (!now) {
        return;
    }
    const EquipManager& equip = app().modules().get<EquipManager>();
    for (const SubTabEntry& sub : getSubTabBtnList()) {
        if (equip.getSubThingTipState(int(*now), int(sub.type))) {
            showSubTabThingTip(sub.type);
        } else {
            hideSubTabThingTip(sub.type);
        }
    }
}

void EquipView::onTabThingTipChangeHandler(const int& type) {
    checkTabThingTip(type);
    if (getNowTabType() == type) {
        checkSubTabThingTip();
    }
}

void EquipView::onNewOpenTipChangeHandler() { checkThingTip(); }
