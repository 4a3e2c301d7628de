/*
 * Hands the server's activity states and weekly openings to their managers, and puts the countdown
 * notice on screen. The notice has two sources, a server packet and a global event, which meet in
 * showOddTime. One flag follows the main UI's finish and hide events and decides whether an
 * activity state change is passed on as an entry icon refresh. Leaving a scene closes the notice.
 */
#include "game/activity/ActivityController.h"

#include "ActivityProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/activity/ActivityEvents.h"
#include "game/activity/model/ActivityManager.h"
#include "game/activity/model/CalendarManager.h"
#include "game/activity/view/ActivityOddTimeNotifiView.h"
#include "game/common/HudEvents.h"
#include "game/scene/SceneEvents.h"

void ActivityController::listNotification() {
    addGlobalEventHandler<&ActivityController::onMainUIFinish>(Event::MAIN_UI_FINISH);
    addGlobalEventHandler<&ActivityController::onMainHide>(Event::MAIN_HIDE);
    addGlobalEventHandler<&ActivityController::onActivityStateUpdate>(Event::UDDATE_ACTIVITY_STATE);
    addGlobalEventHandler<&ActivityController::onLeaveScene>(Event::LEAVE_SCENE);
    addGlobalEventHandler<&ActivityController::onOpenOddTimeView>(Event::OPEN_ACTIVITY_ODDTIME_VIEW);
}

void ActivityController::registerMsgHandler() {
    addMsgListener<&ActivityController::onActivityStateHandler>();
    addMsgListener<&ActivityController::onWeekOpenHandler>();
    addMsgListener<&ActivityController::onOddTimeNotifiHandler>();
}

void ActivityController::onGameRestartedHandler() { ctx().modules().get<ActivityManager>().resetData(); }

void ActivityController::onActivityStateHandler(const ActivityProtocol::SC_ACTIVITY_STATE& msg) {
    ctx().modules().get<ActivityManager>().parseActivityState(msg.state_list());
}

void ActivityController::onWeekOpenHandler(const ActivityProtocol::SC_ACTIVITY_WEEK_OPEN& msg) {
    ctx().modules().get<CalendarManager>().parseActivityCalenderMsg(msg.open_list());
}

void ActivityController::onOddTimeNotifiHandler(const ActivityProtocol::SC_ACTIVITY_ODD_TIME_NOTIFI& msg) {
    // finishCB keeps its default here, since the packet carries just a text id and a time; a
    // notice opened through the global event can bring its own callback.
    OddTimeNotifi notifi;
    notifi.langId = msg.lang_id();
    notifi.oddTime = msg.odd_time();
    showOddTime(notifi);
}

void ActivityController::onOpenOddTimeView(const OddTimeNotifi& notifi) { showOddTime(notifi); }

void ActivityController::showOddTime(const OddTimeNotifi& notifi) {
    // The cast yields null when the UI returns no window or one of another type, and the notice is
    // then left unfilled.
    auto* view = dynamic_cast<ActivityOddTimeNotifiView*>(ctx().game().ui().open(kOddTimeView));
    if (view) {
        view->showNotifi(notifi.langId, notifi.oddTime, notifi.finishCB);
    }
}

void ActivityController::onMainUIFinish(const std::optional<bool>&, const bool&) {
    mIsInitMainUI = true;
    // Refreshes even without a new state, because onActivityStateUpdate drops the changes that
    // come while the flag is down instead of queuing them.
    dispatchGlobalEvent(Event::UPDATE_ACTIVITY_ENTER_ICON);
}

void ActivityController::onMainHide() { mIsInitMainUI = false; }

void ActivityController::onActivityStateUpdate() {
    if (mIsInitMainUI) {
        dispatchGlobalEvent(Event::UPDATE_ACTIVITY_ENTER_ICON);
    }
}

void ActivityController::onLeaveScene() { ctx().game().ui().close(kOddTimeView); }
