/*
 * Supplies the tab base class with what the activity manager and its record say: which tabs show,
 * their label pictures and the title. Pictures are set in configUI and again on activation, so a
 * changed record is picked up on opening. Badges are set for the whole tab list on activation,
 * then one at a time as the manager reports changes.
 */
#include "game/activity/sevenDayActivity/view/SevenDayActivityView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"

const std::vector<TabEntry>& SevenDayActivityView::getTabBtnList() { return SevenDayActivityConst::getTabShowList(); }

const std::vector<ShopConst::CurrencyType>& SevenDayActivityView::getCurrencyTypeList() {
    // Static because the function returns a reference that must outlive the call.
    static const std::vector<ShopConst::CurrencyType> kList{ShopConst::CurrencyType::Gold,
                                                            ShopConst::CurrencyType::TavrinCoin};
    return kList;
}

bool SevenDayActivityView::checkTabBtnIsShow(int64_t type) { return service<SevenDayActivityManager>().getTabShowByType(type); }

std::string SevenDayActivityView::getTabRes(int64_t type) const {
    const SevenDayActivityVo* record = service<SevenDayActivityManager>().getSevenDayActivityInfo();
    if (!record) {
        return {};
    }
    auto it = record->getTabResIdList().find(type);
    return it == record->getTabResIdList().end() ? std::string() : it->second;
}

void SevenDayActivityView::configUI() {
    BaseViewT101::configUI();
    updateTabBtnRes();
}

void SevenDayActivityView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    updateTabBtnRes();
    checkThingTip();
    const SevenDayActivityVo* record = service<SevenDayActivityManager>().getSevenDayActivityInfo();
    setTitle(record ? record->getTitleResId() : std::string());
}

bool SevenDayActivityView::deactive() { return BaseViewT101::deactive(); }

void SevenDayActivityView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    // This event comes from the manager itself, so it needs its own removal in
    // removeAllGlobalEventHandler.
    service<SevenDayActivityManager>().addEventListener<&SevenDayActivityView::onThingTipChange>(
        SevenDayActivityManager::LocalEvent::THING_TIP_CHANGE, this);
}

void SevenDayActivityView::removeAllGlobalEventHandler() {
    // Context, modules and manager are each looked up with calls that may give null, so removal
    // also works when one of them is already gone. The base class removal runs in either case.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (auto* seven = modules ? modules->find<SevenDayActivityManager>() : nullptr) {
        seven->removeEventListener<&SevenDayActivityView::onThingTipChange>(
            SevenDayActivityManager::LocalEvent::THING_TIP_CHANGE, this);
    }
    BaseViewT101::removeAllGlobalEventHandler();
}

void SevenDayActivityView::updateTabBtnRes() {
    for (const auto& [type, button] : mTabBtnDic) {
        button->setParam("tabLabel", getTabRes(type));
        // The state is applied again after the picture name; the comparison keeps the selected tab
        // looking selected.
        setTabBtnState(button, button == mNowSelectTabBtn);
    }
}

void SevenDayActivityView::checkThingTip() {
    // Goes over the full tab list, without asking checkTabBtnIsShow.
    for (const TabEntry& entry : getTabBtnList()) {
        showThingTip(entry.type);
    }
}

void SevenDayActivityView::onThingTipChange(const int64_t& type) { showThingTip(type); }

void SevenDayActivityView::showThingTip(int64_t type) {
    // The weapon showcase has nothing to claim.
    if (type != SevenDayActivityConst::TabType::SevenDayShowModel.type && service<SevenDayActivityManager>().getThingTipState(type)) {
        showTabThingTip(type);
    } else {
        hideTabThingTip(type);
    }
}
