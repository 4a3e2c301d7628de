/*
 * Gives the tabbed base window its tabs, its currencies and the test for showing a tab, and keeps
 * the red points on the tabs current. The points are worked out afresh on opening, when a main
 * menu red point changes and when the gifts of either investment plan update.
 */
#include "game/investmentActivity/view/InvestmentActivityView.h"

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/consts/InvestmentActivityConst.h"
#include "game/investmentActivity/model/InvestmentActivityManager.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/URLManager.h"

const std::vector<TabEntry>& InvestmentActivityView::getTabBtnList() {
    return InvestmentActivityConst::getTabShowList();
}

const std::vector<ShopConst::CurrencyType>& InvestmentActivityView::getCurrencyTypeList() {
    // Returned by reference, so the list has to be static to outlive the call.
    static const std::vector<ShopConst::CurrencyType> kList{ShopConst::CurrencyType::Gold,
                                                            ShopConst::CurrencyType::TavrinCoin};
    return kList;
}

// A type without a function id is not shown, and the module check is then not asked at all.
bool InvestmentActivityView::checkTabBtnIsShow(int64_t type) {
    const std::optional<int64_t> functionId = InvestmentActivityConst::getModuleOpenIdByType(type);
    return functionId && app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(*functionId);
}

void InvestmentActivityView::configUI() {
    BaseViewT101::configUI();
    setTitle("investmentActivity");
}

void InvestmentActivityView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    checkThingTip();
    app().game().audio().playEffect(URLManager::getAudioURL("ui_zhankai"), 1, 1);
}

void InvestmentActivityView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    addGlobalEventHandler<&InvestmentActivityView::onMenuRedPoint>(Event::MAIN_MENU_REDPOINTS_CHANGE);
    addGlobalEventHandler<&InvestmentActivityView::checkThingTip>(Event::TOWER_BOSS_INVESTMENT_GIFT_UPDATE);
    addGlobalEventHandler<&InvestmentActivityView::checkThingTip>(Event::LAY_BOSS_INVESTMENT_GIFT_UPDATE);
}

// The function id and state of the event are ignored; the tabs are all checked again, which costs
// little and needs no mapping from function to tab.
void InvestmentActivityView::onMenuRedPoint(const int64_t&, const bool&) { checkThingTip(); }

// Goes through the whole tab list without asking checkTabBtnIsShow(). The hiding branch matters as
// much as the showing one: without it a point would stay after its reward was taken.
void InvestmentActivityView::checkThingTip() {
    const InvestmentActivityManager& m = app().modules().get<InvestmentActivityManager>();
    for (const TabEntry& entry : getTabBtnList()) {
        if (m.getThingTipStateByType(entry.type)) {
            showTabThingTip(entry.type);
        } else {
            hideTabThingTip(entry.type);
        }
    }
}
