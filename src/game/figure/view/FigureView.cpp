/*
 * Runs the tabbed figure screen: which tabs are shown, which help text applies and which tabs
 * carry a red point. FigureConst supplies the tab list and the function ids, ModuleOpenManager
 * decides visibility by such an id, and FigureMainManager is asked for the red point states. Those
 * states are read on activation and then followed through a global event, with both paths ending
 * in onRedPointsHandler.
 */
#include "game/figure/view/FigureView.h"

#include <optional>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Picture.h"
#include "game/fightUp/FightUpConst.h"
#include "game/figure/FigureEvents.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/FigureMainManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"

void FigureView::configUI() {
    BaseFullScreenViewT::configUI();
    if (mFsBg && mModelArea) {
        // Subtracting the area's position keeps the background in place under its new parent,
        // given that both shared a parent and no scaling is involved: (100, 50) with the area at
        // (40, 20) becomes (60, 30).
        const engine::Vector2 at = mFsBg->getPosition() - mModelArea->getPosition();
        mFsBg->removeFromParent();
        mModelArea->addChild(mFsBg, kBgOrder);
        mFsBg->setPosition(at.x, at.y);
    }
    mHelpText = kWeaponHelpText;
}

void FigureView::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    // The event handler hears later reports, so states set before the view opened need this first
    // read.
    updateRedPoints();
}

// The base hears MODULE_OPEN_ADD itself and re-runs `updateTabBtnShowState`.
void FigureView::bindAllEvents() {
    BaseFullScreenViewT::bindAllEvents();
    addGlobalEventHandler<&FigureView::onRedPointsHandler>(Event::UPDATE_FIGURE_REDPOINTS);
}

void FigureView::unbindAllEvents() { BaseFullScreenViewT::unbindAllEvents(); }

std::optional<int> FigureView::getFightUpType() { return static_cast<int>(FightUpConst::Type::Figure); }

const std::vector<ShopConst::CurrencyType>& FigureView::getCurrencyTypeList() {
    // Static, because a reference is returned and the list must outlive the call.
    static const std::vector<ShopConst::CurrencyType> kCurrencies{ShopConst::CurrencyType::Gold,
                                                                  ShopConst::CurrencyType::TavrinCoin};
    return kCurrencies;
}

const std::vector<TabEntry>& FigureView::getTabBtnList() {
    static const std::vector<TabEntry> kTabs = tabEntriesOf(FigureConst::getTypeList());
    return kTabs;
}

bool FigureView::checkTabBtnIsShow(int64_t type) {
    // A tab stays hidden when it has no function id or ModuleOpenManager is not found, as well as
    // when its module is not open.
    const std::optional<int64_t> functionId = FigureConst::getFunctionIdByType(type);
    const auto* unlock = AppContext::current().modules().find<ModuleOpenManager>();
    return functionId && unlock && unlock->getIsModuleOpenByTid(*functionId);
}

std::vector<std::string> FigureView::getQsList() { return {LanguageUtil::getLanguage(mHelpText)}; }

void FigureView::doReturnAction() {
    BaseFullScreenViewT::doReturnAction();
    AppContext::current().modules().get<FigureMainManager>().dispatchEvent(
        FigureMainManager::EventName::RETURN_TO_ADV_VIEW);
}

void FigureView::setTab(int64_t type, const ViewArgs& args) {
    BaseFullScreenViewT::setTab(type, args);
    // Another tab type would keep the help text set before it.
    if (type == FigureConst::TabType::WeaponTab.type) {
        mHelpText = kWeaponHelpText;
    } else if (type == FigureConst::TabType::Wing.type) {
        mHelpText = kWingHelpText;
    }
    setCloseBtnState(true);
}

void FigureView::updateRedPoints() {
    const FigureMainManager& hub = AppContext::current().modules().get<FigureMainManager>();
    for (const TabDescriptor& d : FigureConst::getTypeList()) {
        // False states go through too, so a badge left from an earlier state is taken down.
        onRedPointsHandler(int(d.type), hub.getRedPointState(int(d.type)));
    }
}

// The badge carries the new-function marker of the tab's function as its text.
void FigureView::onRedPointsHandler(int tabType, bool state) {
    if (state) {
        const std::optional<int64_t> functionId = FigureConst::getFunctionIdByType(tabType);
        const auto* flags = AppContext::current().modules().find<NewOpenTipManager>();
        BadgeValue marker;
        // Without a function id or NewOpenTipManager the badge is still shown, with a
        // default-built marker.
        if (functionId && flags) {
            marker = flags->getNewStr(int(*functionId));
        }
        showTabThingTip(tabType, 0, 0, marker);
    } else {
        hideTabThingTip(tabType);
    }
}
