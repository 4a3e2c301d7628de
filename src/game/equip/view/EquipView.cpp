/*
 * Drives the forge window's tabs, red points, tier badge and help button. EquipManager holds the
 * red-point states and announces a changed tab; the handler then refreshes that tab and, if it is
 * the open one, its sub-tabs. Showing a page goes through showTabShowView, which sets badge and
 * help button anew.
 */
#include "game/equip/view/EquipView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "game/equip/model/EquipConst.h"
#include "game/base/view/TabEntries.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/view/EquipZsLvPage.h"
#include "game/role/model/RoleManager.h"

namespace {

// Null while the client shuts down.

} // namespace

void EquipView::configUI() {
    EquipTabsWindow::configUI();
    mImgZsLv = getWidget<engine::Picture>("imgZsLv");
    // Badge and help button stay hidden until showTabShowView knows which page is open.
    mImgZsLv->setVisible(false);
    mBtnQs->setVisible(false);
}

void EquipView::addAllGlobalEventHandler() {
    EquipTabsWindow::addAllGlobalEventHandler();
    app().modules().get<EquipManager>().addEventListener<&EquipView::onTabThingTipChangeHandler>(
        EquipManager::LocalEvent::THING_TIP_STATE_CHANGE, this);
}

void EquipView::removeAllGlobalEventHandler() {
    EquipTabsWindow::removeAllGlobalEventHandler();
    ModulesDefine* modules = liveModules();
    if (EquipManager* equip = modules ? modules->find<EquipManager>() : nullptr) {
        equip->removeEventListener<&EquipView::onTabThingTipChangeHandler>(
            EquipManager::LocalEvent::THING_TIP_STATE_CHANGE, this);
    }
}

const std::vector<TabEntry>& EquipView::getTabBtnList() {
    // Built once on the first call and kept, so the returned reference stays valid between calls.
    static const std::vector<TabEntry> kTabs = tabEntriesOf(EquipConst::getTabShowList());
    return kTabs;
}

std::optional<int64_t> EquipView::tabFunctionId(int64_t type) const { return EquipConst::getModuleOpenIdByType(type); }

bool EquipView::tabRed(int64_t type) const {
    return app().modules().get<EquipManager>().getThingTipState(int(type));
}

std::vector<std::string> EquipView::getQsList() {
    if (getNowTabType() == EquipConst::TabType::Exercise.type) {
        return {LanguageUtil::getLanguage(kQsText)};
    }
    return {};
}

void EquipView::showTabShowView(const ViewArgs& args) {
    EquipTabsWindow::showTabShowView(args);
    // The base call has to come first, so that the page read here is the one just opened. The cast
    // gives null for a page without a tier, or for no page, and the badge is then hidden.
    const auto* page = dynamic_cast<const EquipZsLvPage*>(getNowTabShowView());
    const int64_t rebirth = app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel();
    // A character that was never reborn sees no badge. From rebirth level 1 on, a page of tier 3
    // loads equip.ZsLv3.png: the number is the page's tier, not the character's level.
    if (page && rebirth > 0) {
        mImgZsLv->loadTexture("equip.ZsLv" + std::to_string(page->getZsLv()) + ".png");
        mImgZsLv->setVisible(true);
    } else {
        mImgZsLv->setVisible(false);
    }
    mBtnQs->setVisible(getNowTabType() == EquipConst::TabType::Exercise.type);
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
