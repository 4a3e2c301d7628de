#include "game/figure/view/FigureView.h"

#include <optional>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/figure/FigureEvents.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/FigureMainManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

void FigureView::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    updateRedPoints();
}

void FigureView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    addGlobalEventHandler<&FigureView::onRedPointsHandler>(Event::UPDATE_FIGURE_REDPOINTS);
}

const std::vector<TabEntry>& FigureView::getTabBtnList() {
    static const std::vector<TabEntry> kTabs = tabEntriesOf(FigureConst::getTypeList());
    return kTabs;
}

bool FigureView::checkTabBtnIsShow(int64_t type) {
    const std::optional<int64_t> functionId = FigureConst::getFunctionIdByType(type);
    const auto* unlock = AppContext::current().modules().find<ModuleOpenManager>();
    return functionId && unlock && unlock->getIsModuleOpenByTid(*functionId);
}

std::vector<std::string> FigureView::getQsList() {
    const std::optional<int64_t> tab = getNowTabType();
    if (tab == FigureConst::TabType::WeaponTab.type) {
        return {LanguageUtil::getLanguage(kWeaponHelpText)};
    }
    if (tab == FigureConst::TabType::Wing.type) {
        return {LanguageUtil::getLanguage(kWingHelpText)};
    }
    return {};
}

void FigureView::doReturnAction() {
    BaseFullScreenViewT::doReturnAction();
    AppContext::current().modules().get<FigureMainManager>().dispatchEvent(
        FigureMainManager::EventName::RETURN_TO_ADV_VIEW);
}

void FigureView::setTab(int64_t type, const ViewArgs& args) {
    BaseFullScreenViewT::setTab(type, args);
    setCloseBtnState(true);
}

void FigureView::updateRedPoints() {
    const FigureMainManager& hub = AppContext::current().modules().get<FigureMainManager>();
    for (const TabDescriptor& d : FigureConst::getTypeList()) {
        onRedPointsHandler(int(d.type), hub.getRedPointState(int(d.type)));
    }
}

void FigureView::onRedPointsHandler(int tabType, bool state) {
    if (state) {
        showTabThingTip(tabType);
    } else {
        hideTabThingTip(tabType);
    }
}
