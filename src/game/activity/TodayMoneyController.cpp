/*
 * Opens the daily recharge window on a global event and hears the claim request from
 * TodayMoneyManager, which it answers with a log line alone.
 */
#include "game/activity/TodayMoneyController.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LogUtil.h"
#include "game/activity/model/TodayMoneyManager.h"
#include "game/activity/view/DayFirstRechargeView.h"
#include "game/event/Event.h"

void TodayMoneyController::init() {
    Controller::init();
    ctx().modules().get<TodayMoneyManager>().addEventListener<&TodayMoneyController::onReqGetAward>(
        TodayMoneyManager::LocalEvent::REQ_GET_AWARD, this);
}

void TodayMoneyController::listNotification() {
    addGlobalEventHandler<&TodayMoneyController::onOpenView>(Event::OPEN_DAY_FIRST_RECHARGE_VIEW);
}

void TodayMoneyController::onOpenView(const std::optional<int64_t>& tier) {
    auto* view = dynamic_cast<DayFirstRechargeView*>(ctx().game().ui().open(kView));
    // An empty tier never equals a number, so the window then keeps the tab it opened with. The
    // cast gives null when no window of this type came back.
    if (view && tier == DayFirstRechargeView::kCount) {
        view->setTab(DayFirstRechargeView::kCount, true);
    }
}

void TodayMoneyController::onReqGetAward(const int64_t& id) {
    // The flag stays set, so repeated claims log once.
    if (!mToldNoPacket) {
        mToldNoPacket = true;
        log_warn("daily first recharge: tier ", id, " cannot be claimed, the claim has no packet yet");
    }
}
