/*
 * Keeps the first recharge offer's icon, window and claims in step with the server status and the
 * unlock state. Each status packet goes to the model and then decides the icon. A fresh recharge
 * sets a flag that the next main UI finish uses to open the window by itself. While a window that
 * asked for it is open, the automatic tasks are stopped, and its close starts them again.
 */
#include "game/activity/FirstRechargeController.h"

#include <algorithm>

#include "ActivityProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/activity/ActivityEvents.h"
#include "game/activity/model/FirstRechargeManager.h"
#include "game/common/HudEvents.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

void FirstRechargeController::init() {
    Controller::init();
    auto& m = ctx().modules();
    m.get<FirstRechargeManager>().addEventListener<&FirstRechargeController::onReqGetAward>(
        FirstRechargeManager::LocalEvent::REQ_GET_AWARD, this);
    auto& unlock = m.get<ModuleOpenManager>();
    unlock.addEventListener<&FirstRechargeController::onModuleOpenAdd>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                       this);
    unlock.addEventListener<&FirstRechargeController::onModuleOpenListUpdate>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
}

void FirstRechargeController::listNotification() {
    addGlobalEventHandler<&FirstRechargeController::onOpenView>(Event::OPEN_FIRST_RECHARGE_VIEW);
    addGlobalEventHandler<&FirstRechargeController::onMainUIFinish>(Event::MAIN_UI_FINISH);
}

void FirstRechargeController::registerMsgHandler() { addMsgListener<&FirstRechargeController::onStatusHandler>(); }

void FirstRechargeController::onGameRestartedHandler() {
    mFirstMsg = true;
    mStopAutoTask = false;
    mAutoOpen = false;
    // onMainUIFinish unsubscribes itself after an automatic opening, so a restart has to put it
    // back. The removal comes first because the handler may still be there, and adding it again
    // would double it.
    removeGlobalEventHandler<&FirstRechargeController::onMainUIFinish>(Event::MAIN_UI_FINISH);
    addGlobalEventHandler<&FirstRechargeController::onMainUIFinish>(Event::MAIN_UI_FINISH);
    ctx().modules().get<FirstRechargeManager>().resetData();
}

void FirstRechargeController::onStatusHandler(const ActivityProtocol::SC_FIRST_RECHARGE_STATUS& msg) {
    auto& model = ctx().modules().get<FirstRechargeManager>();
    const auto status = static_cast<ActivityConst::AwardStatus>(msg.status());
    // The player has just made the first recharge.
    if (model.getIsHasRecMsg() && model.getToDay() == 0 && model.getStatus() == ActivityConst::AwardStatus::NotEnable &&
        status == ActivityConst::AwardStatus::Enable) {
        mAutoOpen = true;
    }
    model.parseFirstRechargeStatus(msg);
    // After a restart the first status alone sets the icon effect, on for NotEnable and off for
    // the others; later packets leave it as it is.
    if (mFirstMsg) {
        mFirstMsg = false;
        model.setShowMainIconEffect(status == ActivityConst::AwardStatus::NotEnable);
    }
    checkIsShowEnterIcon();
}

bool FirstRechargeController::checkIsShowEnterIcon() {
    const auto& model = ctx().modules().get<FirstRechargeManager>();
    const int64_t fn = ModuleOpenConst::FunctionId::FirstRecharge;
    // The icon needs all three: the award not finished, the function open and a status received.
    // If one fails the icon is removed, so the call can be repeated whenever one of them may have
    // changed.
    if (model.getStatus() != ActivityConst::AwardStatus::Finish &&
        ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(fn) && model.getIsHasRecMsg()) {
        dispatchGlobalEvent(Event::ADD_MAIN_UI_ICON, fn);
        return true;
    }
    dispatchGlobalEvent(Event::REMOVE_MAIN_UI_ICON, fn);
    return false;
}

void FirstRechargeController::onOpenView(const std::optional<bool>& stopAutoTask) {
    mStopAutoTask = stopAutoTask.value_or(false);
    // A window that is already open is kept and not opened twice, which also keeps the close
    // listener single.
    if (!mView.object()) {
        View* view = ctx().game().ui().open(kView);
        mView.reset(view);
        if (view) {
            view->addEventListener<&FirstRechargeController::onViewClose>(Event::UI_CLOSE, this);
        }
    }
    // A window that closed as it opened (no award record yet) has no close to come that
    // would give the task back.
    if (!mView.object()) {
        mStopAutoTask = false;
    }
    // Sent after the opening, when it is known that a window exists whose close will send the
    // matching event.
    if (mStopAutoTask) {
        dispatchGlobalEvent(Event::STOP_AUTO_TASK);
    }
}

void FirstRechargeController::onViewClose(const ViewTargetRecord&) {
    View* view = mView.object();
    if (!view) {
        return;
    }
    // The tasks are started again just when this controller stopped them; clearing the flag keeps
    // a later close from sending the event once more.
    if (mStopAutoTask) {
        dispatchGlobalEvent(Event::RECOVER_AUTO_TASK);
        mStopAutoTask = false;
    }
    // Needs the view, so it comes before the reference is dropped on the next line.
    view->removeEventListener<&FirstRechargeController::onViewClose>(Event::UI_CLOSE, this);
    mView.reset();
}

void FirstRechargeController::onReqGetAward(const int64_t& day) {
    ActivityProtocol::CS_GET_RECHARGE msg;
    msg.set_day(static_cast<int32_t>(day));
    sendNetMsg(msg);
}

void FirstRechargeController::onModuleOpenAdd(const std::vector<int64_t>& ids) {
    if (std::find(ids.begin(), ids.end(), ModuleOpenConst::FunctionId::FirstRecharge) == ids.end()) {
        return;
    }
    const bool anyClaimed = !ctx().modules().get<FirstRechargeManager>().getGetDayData().empty();
    // The icon check stands first because it also adds or removes the icon; behind anyClaimed it
    // would be skipped for a player who has claimed a day. The window opens by itself just when
    // the icon is shown and no day is claimed, and it stops the automatic tasks.
    if (checkIsShowEnterIcon() && !anyClaimed) {
        onOpenView(true);
    }
}

void FirstRechargeController::onModuleOpenListUpdate() {
    checkIsShowEnterIcon();
    ctx().modules().get<FirstRechargeManager>().onCheckOpenHandler();
}

void FirstRechargeController::onMainUIFinish(const std::optional<bool>&, const bool&) {
    // Without a fresh recharge the handler stays subscribed and waits for the next main UI finish.
    if (!mAutoOpen) {
        return;
    }
    removeGlobalEventHandler<&FirstRechargeController::onMainUIFinish>(Event::MAIN_UI_FINISH);
    mAutoOpen = false;
    // Passes false, so this automatic opening does not stop the tasks, unlike the one at the
    // unlock.
    onOpenView(false);
}
