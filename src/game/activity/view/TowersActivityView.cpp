#include "game/activity/view/TowersActivityView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/activity/TowersActivityController.h"
#include "game/dup/tower/model/TowersActivityManager.h"

namespace {
AppContext& app() { return AppContext::current(); }
} // namespace

void TowersActivityView::active(const ViewArgs& args) {
    View::active(args);
    const int64_t* type = args.find<int64_t>(0);
    mOpenType = type ? *type : kFromHud;
    app().modules().get<TowersActivityManager>().dispatchEvent(TowersActivityManager::LocalEvent::REQ_EVENT_INFO);
}

bool TowersActivityView::deactive() { return View::deactive(); }

void TowersActivityView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&TowersActivityView::onBtnCloseClick>(getWidget("btnClose"), engine::WidgetEvents::Clicked);
    bindEvent<&TowersActivityView::onBtnGetClick>(getWidget("btnGet"), engine::WidgetEvents::Clicked);
}

void TowersActivityView::onBtnCloseClick() { close(); }

void TowersActivityView::onBtnGetClick() { app().modules().get<TowersActivityController>().onReqGetReward(); }
