/*
 * Connects the seven-day activity's packets, model and windows. Server packets are handed to
 * `SevenDayActivityManager`, which holds the data, while global events open windows or become
 * claim requests. A claim handler only sends its packet and changes nothing locally; the model is
 * updated by the packets that come in. In the other direction the model's events send a recharge
 * claim or close the activity's windows.
 */
#include "game/activity/sevenDayActivity/SevenDayActivityController.h"

#include <algorithm>
#include <string>

#include "SevenDayActivityProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/base/view/BaseViewT101.h"
#include "game/base/view/TabbedWindow.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace P = SevenDayActivityProtocol;

void SevenDayActivityController::init() {
    Controller::init();
    auto& m = ctx().modules();
    auto& model = m.get<SevenDayActivityManager>();
    // The recharge claim arrives as an event of the model, unlike the other claims, which are
    // global events registered in `listNotification`.
    model.addEventListener<&SevenDayActivityController::onGetRechargeAward>(
        SevenDayActivityManager::LocalEvent::REQ_GET_RECHARGE_AWARD, this);
    model.addEventListener<&SevenDayActivityController::onActivityUpdate>(
        SevenDayActivityManager::LocalEvent::ACTIVITY_UPDATE, this);
    m.get<ModuleOpenManager>().addEventListener<&SevenDayActivityController::onModuleOpenAdd>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
}

void SevenDayActivityController::listNotification() {
    // Each handler's parameters follow what its event carries: an optional tab, a gift record, an
    // id or nothing.
    addGlobalEventHandler<&SevenDayActivityController::onOpenView>(Event::OPEN_SEVEN_ACTIVITY_VIEW);
    addGlobalEventHandler<&SevenDayActivityController::onOpenAwardView>(Event::OPEN_SEVEN_DAY_AWARD_VIEW);
    addGlobalEventHandler<&SevenDayActivityController::onOpenPromptView>(Event::OPEN_SEVEN_PROMPT_VIEW);
    addGlobalEventHandler<&SevenDayActivityController::onOpenBuyOrderView>(Event::OPEN_SEVEN_BUY_ORDER_VIEW);
    addGlobalEventHandler<&SevenDayActivityController::onOpenPrivilegeGetView>(Event::OPEN_SEVEN_PRIVILEGE_GET_VIEW);
    addGlobalEventHandler<&SevenDayActivityController::onGetTaskGift>(Event::GET_SEVEN_DAY_TASK_GIFT);
    addGlobalEventHandler<&SevenDayActivityController::onGetFree30Gift>(Event::GET_SEVEN_DAY_TASK_THIRTH_FREE_GIFT);
    addGlobalEventHandler<&SevenDayActivityController::onGetFreeGift>(Event::GET_SEVEN_DAY_FREE_GIFT);
    addGlobalEventHandler<&SevenDayActivityController::onGetProgressGift>(Event::GET_SEVEN_DAY_TASK_PROGRESS_GIFT);
    addGlobalEventHandler<&SevenDayActivityController::onGetOrderGift>(Event::GET_SEVEN_DAY_ORDER_GIFT);
    addGlobalEventHandler<&SevenDayActivityController::onBuyOrder>(Event::GET_SEVEN_DAY_BUY_ORDER);
    addGlobalEventHandler<&SevenDayActivityController::onGetWeapon>(Event::GET_SEVEN_DAY_GET_WEAPON);
}

void SevenDayActivityController::registerMsgHandler() {
    // No message type is named here: it follows from the handler's parameter, so changing that
    // parameter changes which packet is listened for.
    addMsgListener<&SevenDayActivityController::onActivity>();
    addMsgListener<&SevenDayActivityController::onPrivilegeBought>();
    addMsgListener<&SevenDayActivityController::onTaskUpdate>();
    addMsgListener<&SevenDayActivityController::onProgress>();
    addMsgListener<&SevenDayActivityController::onChargeGiftUpdate>();
    addMsgListener<&SevenDayActivityController::onProgressGiftUpdate>();
    addMsgListener<&SevenDayActivityController::onFree30Gift>();
    addMsgListener<&SevenDayActivityController::onTotalChargeUpdate>();
    addMsgListener<&SevenDayActivityController::onOrderUpdate>();
}

void SevenDayActivityController::onGameRestartedHandler() {
    ctx().modules().get<SevenDayActivityManager>().resetData();
}

// Packets.

void SevenDayActivityController::onActivity(const P::SC_SEVEN_DAY_ACTIVITY& msg) {
    // Handed over whole for the model to read; the update packets below are first taken apart into
    // fields and records.
    ctx().modules().get<SevenDayActivityManager>().setSevenDayActivityInfo(msg);
}

// The packet's content is not read: its arrival alone queues the window.
void SevenDayActivityController::onPrivilegeBought(const P::SC_SEVEN_DAY_ZUNXIANG_BUY&) { onOpenPrivilegeGetView(); }

void SevenDayActivityController::onTaskUpdate(const P::SC_SEVEN_DAY_TASK_UPDATE& msg) {
    // Stays empty when the packet has no `taskinfo`. The model is called all the same and can tell
    // a missing task from one whose fields are 0.
    std::optional<SevenDayTaskRecord> task;
    if (msg.has_taskinfo()) {
        task = SevenDayRecords::read(msg.taskinfo());
    }
    ctx().modules().get<SevenDayActivityManager>().updateSevenDayTaskGiftInfo(task);
}

void SevenDayActivityController::onProgress(const P::SC_SEVEN_DAY_PROGRESS& msg) {
    ctx().modules().get<SevenDayActivityManager>().setSevenDayTaskProgressInfo(msg.progress());
}

void SevenDayActivityController::onChargeGiftUpdate(const P::SC_SEVEN_DAY_CHARGE_GIFT_UDPATE& msg) {
    ctx().modules().get<SevenDayActivityManager>().updateSevenDayActivityInfo(msg.gift_30_state(),
                                                                              msg.gift_free_state(), msg.refresh_time(),
                                                                              SevenDayRecords::readAll(
                                                                                  msg.charge_gift_info()));
}

void SevenDayActivityController::onProgressGiftUpdate(const P::SC_SEVEN_DAY_PROGRESS_UPDATE& msg) {
    ctx().modules().get<SevenDayActivityManager>().updateSevenDayProgressGiftInfo(
        SevenDayRecords::readAll(msg.progress_gift()));
}

void SevenDayActivityController::onFree30Gift(const P::SC_SEVEN_DAY_TAKE_FREE_30_GIFT& msg) {
    ctx().modules().get<SevenDayActivityManager>().setSevenDayTaskFreeGiftInfo(msg.state());
}

void SevenDayActivityController::onTotalChargeUpdate(const P::SC_SEVEN_DAY_TOTAL_CHARGE_UPDATE& msg) {
    // A missing `gift_info` stays nullopt, which differs from a list that was sent empty. The new
    // total is passed on in both cases.
    std::optional<std::vector<SevenDayRechargeRecord>> gifts;
    if (msg.has_gift_info()) {
        gifts = SevenDayRecords::readAll(msg.gift_info());
    }
    ctx().modules().get<SevenDayActivityManager>().parseSevenDayTodayRechargeUpdateMsg(msg.total_charge(), gifts);
}

void SevenDayActivityController::onOrderUpdate(const P::SC_SEVEN_DAY_ORDER_UPDATE& msg) {
    ctx().modules().get<SevenDayActivityManager>().updateSevenDayActivityOrderInfo(
        msg.order_state(), msg.special_weapon_take_state(), SevenDayRecords::readAll(msg.order_gift()),
        SevenDayRecords::readAll(msg.gift_info()));
}

// Windows.

void SevenDayActivityController::onOpenView(const std::optional<TabRequest>& request) {
    // No request, or one that names no tab, leads to the daily task tab.
    const int64_t tab =
        request && request->tabType ? *request->tabType : SevenDayActivityConst::TabType::SevenDayDailyTask.type;
    // The tab is set only when a window is returned; on null the handler does nothing more.
    if (BaseViewT101* window = TabbedWindow::openOrTake(ctx().game().ui(), kView)) {
        window->setTab(tab);
    }
}

void SevenDayActivityController::onOpenAwardView() { ctx().game().ui().open(kAwardView); }

// The gift travels as the window's opening argument, so the sender of the event decides which one
// is shown.
void SevenDayActivityController::onOpenPromptView(const SevenDayGiftRecord& gift) {
    ctx().game().ui().open(kPromptView, nullptr, gift);
}

void SevenDayActivityController::onOpenBuyOrderView() { ctx().game().ui().open(kBuyOrderView); }

// Queued instead of opened directly, so the effect queue decides when the window appears. Both the
// global event and the purchase packet come through here.
void SevenDayActivityController::onOpenPrivilegeGetView() {
    using Q = UIEffectPlayQueueHelper;
    Q::QueueItem item;
    item.action = Q::ActionType::View;
    item.playPriority = Q::PlayPriority::GetProp;
    // The item holds its own copy of the name, as it stays in the queue after this call returns.
    item.view = std::string(kPrivilegeGetView);
    ctx().modules().get<Q>().addQueue(std::move(item));
}

// Claims.

void SevenDayActivityController::onGetTaskGift(const int64_t& taskId) {
    // The id goes out as given, without asking the model, so calling twice sends two requests.
    P::CS_SEVEN_DAY_TAKE_TASK_GIFT msg;
    msg.set_task_id(taskId);
    sendNetMsg(msg);
}

void SevenDayActivityController::onGetFree30Gift() { sendNetMsg(P::CS_SEVEN_DAY_TAKE_FREE_30_GIFT()); }

void SevenDayActivityController::onGetFreeGift() { sendNetMsg(P::CS_SEVEN_DAY_TAKE_FREE_GIFT()); }

void SevenDayActivityController::onGetProgressGift(const int64_t& id) {
    P::CS_SEVEN_DAY_TAKE_PROGRESS_GIFT msg;
    msg.set_id(id);
    sendNetMsg(msg);
}

void SevenDayActivityController::onGetOrderGift(const int64_t& id) {
    // Progress, order and recharge claims all fill a field called `id`, and only the message type
    // tells them apart: id 2 means an order gift here but a recharge award in
    // `onGetRechargeAward`.
    P::CS_SEVEN_DAY_ORDER_TAKE msg;
    msg.set_id(id);
    sendNetMsg(msg);
}

void SevenDayActivityController::onBuyOrder() { sendNetMsg(P::CS_SEVEN_DAY_ORDER_BUY()); }

void SevenDayActivityController::onGetWeapon() { sendNetMsg(P::CS_SEVEN_DAY_ORDER_SPECIAL_WEAPON_TAKE()); }

void SevenDayActivityController::onGetRechargeAward(const int64_t& id) {
    P::CS_SEVEN_DAY_TOTAL_CHARGE_TAKE msg;
    msg.set_id(id);
    sendNetMsg(msg);
}

// The model.

void SevenDayActivityController::onActivityUpdate() {
    UI& ui = ctx().game().ui();
    // The privilege-get window is not in this list, so a data update does not close it after a
    // purchase. `kBuyPrivilegeView` is closed too, although no handler here opens it.
    for (std::string_view name : {kView, kAwardView, kBuyOrderView, kPromptView, kBuyPrivilegeView}) {
        ui.close(name);
    }
}

void SevenDayActivityController::onModuleOpenAdd(const std::vector<int64_t>& ids) {
    // One event can bring several function ids. The model's check runs once if the seven-day
    // activity is among them, wherever it stands in the list, and not at all otherwise.
    if (std::find(ids.begin(), ids.end(), ModuleOpenConst::FunctionId::SevenActivity) != ids.end()) {
        ctx().modules().get<SevenDayActivityManager>().checkMainMenuShow();
    }
}
