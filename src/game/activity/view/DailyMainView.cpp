#include "game/activity/view/DailyMainView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/ActivityManager.h"
#include "game/activity/model/DailyManager.h"

namespace {
AppContext& app() { return AppContext::current(); }
} // namespace

const std::vector<TabEntry>& DailyMainView::getTabBtnList() {
    if (mTabs.empty()) {
        const auto& labels = app().modules().get<ActivityManager>();
        for (const TabDescriptor* d : ActivityConst::getTypeList()) {
            TabEntry e;
            e.type = d->type;
            e.viewName = std::string(d->viewName);
            e.tabLabel = labels.getTabLabel(*d);
            mTabs.push_back(std::move(e));
        }
    }
    return mTabs;
}

void DailyMainView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    for (const auto& [key, flag] : app().modules().get<DailyManager>().getRedPointData()) {
        showRedPoint(key, flag);
    }
}

bool DailyMainView::deactive() { return BaseViewT101::deactive(); }

void DailyMainView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    app().modules().get<DailyManager>().addEventListener<&DailyMainView::onRedPointChange>(
        DailyManager::LocalEvent::UPDATE_REDPOINT, this);
}

void DailyMainView::removeAllGlobalEventHandler() {
    if (auto* daily = app().modules().find<DailyManager>()) {
        daily->removeEventListener<&DailyMainView::onRedPointChange>(DailyManager::LocalEvent::UPDATE_REDPOINT, this);
    }
    BaseViewT101::removeAllGlobalEventHandler();
}

void DailyMainView::onRedPointChange(const int64_t& key, const bool& flag) { showRedPoint(key, flag); }

void DailyMainView::showRedPoint(int64_t key, bool flag) {
    if (flag) {
        showTabThingTip(key);
    } else {
        hideTabThingTip(key);
    }
}
