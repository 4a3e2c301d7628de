#include "game/activity/view/FirstRechargeView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/activity/model/FirstRechargeManager.h"

namespace {
AppContext& app() { return AppContext::current(); }
} // namespace

void FirstRechargeView::active(const ViewArgs& args) { View::active(args); }

bool FirstRechargeView::deactive() { return View::deactive(); }

void FirstRechargeView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&FirstRechargeView::onBtnCloseClick>(getWidget("btnClose"), engine::WidgetEvents::Clicked);
    bindEvent<&FirstRechargeView::onBtnGetClick>(getWidget("btnGet"), engine::WidgetEvents::Clicked);
}

void FirstRechargeView::onBtnCloseClick() { close(); }

void FirstRechargeView::onBtnGetClick() {
    auto& model = app().modules().get<FirstRechargeManager>();
    for (int64_t day = 1; day <= model.getToDay(); ++day) {
        if (model.getGetDayData().count(day) == 0) {
            model.reqGetAward(day);
            return;
        }
    }
}
