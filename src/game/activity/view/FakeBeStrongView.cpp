/*
 * Fills the base tab window from the separate fake type list and selects its FakeBeStrongTab entry
 * once, at configuration.
 */
#include "game/activity/view/FakeBeStrongView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/ActivityManager.h"

const std::vector<TabEntry>& FakeBeStrongView::getTabBtnList() {
    if (mTabs.empty()) {
        const auto& labels = AppContext::current().modules().get<ActivityManager>();
        for (const TabDescriptor* d : ActivityConst::getFakeTypeList()) {
            TabEntry e;
            e.type = d->type;
            e.viewName = std::string(d->viewName);
            e.tabLabel = labels.getTabLabel(*d);
            mTabs.push_back(std::move(e));
        }
    }
    return mTabs;
}

void FakeBeStrongView::configUI() {
    BaseViewT101::configUI();
    setTitle("bestrong");
    // Set here and not in active(), so showing the window again does not choose the tab anew.
    setTab(ActivityConst::TabType::FakeBeStrongTab.type);
}
