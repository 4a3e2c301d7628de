/*
 * Connects the server's activity centre packets, the ActivityCenterManager model and the window.
 * Gift states and the paid total arrive as messages and go into the model, whose events then
 * refresh the views. A claim runs the other way: the model's GetGift event reaches
 * onReqPayMoneyGift, which sends the request and leaves the model untouched. OPEN_ACTIVITY_CENTER
 * opens the window and picks its tab.
 */
#include "game/activitycenter/ActivityCenterController.h"

#include <utility>
#include <vector>

#include "ActivityCenterProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/activitycenter/ActivityCenterEvents.h"
#include "game/activitycenter/consts/ActivityCenterConst.h"
#include "game/activitycenter/model/ActivityCenterManager.h"
#include "game/activitycenter/view/ActivityCenterMainView.h"

namespace P = ActivityCenterProtocol;

namespace {
ActivityCenterManager& model(AppContext& ctx) { return ctx.modules().get<ActivityCenterManager>(); }
} // namespace

void ActivityCenterController::init() {
    Controller::init();
    registerListeners();
}

void ActivityCenterController::registerListeners() {
    model(ctx()).addEventListener<&ActivityCenterController::onReqPayMoneyGift>(
        ActivityCenterManager::LocalEvent::GetGift, this);
}

void ActivityCenterController::listNotification() {
    addGlobalEventHandler<&ActivityCenterController::onOpenEnterViewHandler>(Event::OPEN_ACTIVITY_CENTER);
}

void ActivityCenterController::registerMsgHandler() {
    addMsgListener<&ActivityCenterController::onSCMoneyGiftInfoHandler>();
    addMsgListener<&ActivityCenterController::onSCPayMoneyHandler>();
}

void ActivityCenterController::onGameRestartedHandler() {
    registerListeners();
    model(ctx()).clearData();
}

void ActivityCenterController::onSCMoneyGiftInfoHandler(const P::SC_PAY_MONEY_GIFT_INFO& msg) {
    // The pairs keep the protobuf type out of the model's interface. They stay in packet order, so
    // if an id came twice the later state would win in parseGfitData.
    std::vector<std::pair<int64_t, int>> list;
    for (const auto& kv : msg.list()) {
        list.emplace_back(kv.key(), static_cast<int>(kv.value()));
    }
    model(ctx()).parseGfitData(list);
}

void ActivityCenterController::onSCPayMoneyHandler(const P::SC_PAY_MONEY& msg) { model(ctx()).setPayMoney(msg.money()); }

// The state changes only with the server's next gift states.
void ActivityCenterController::onReqPayMoneyGift(const int64_t& giftId) {
    P::CS_PAY_MONEY_GIFT msg;
    msg.set_id(giftId);
    sendNetMsg(msg);
}

void ActivityCenterController::onOpenEnterViewHandler(const std::optional<TabDescriptor>& tab) {
    // The cast gives null both when open returns null and when it returns another view type; the
    // tab request is then dropped. If the window already shows the requested view, onClickOpen
    // returns early.
    if (auto* view = dynamic_cast<ActivityCenterMainView*>(ctx().game().ui().open(kView))) {
        view->onClickOpen(tab.value_or(ActivityCenterConst::TabType::One));
    }
}
