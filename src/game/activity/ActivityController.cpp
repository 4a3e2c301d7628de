#include "game/activity/ActivityController.h"

#include "ActivityProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/activity/model/ActivityManager.h"
#include "game/activity/model/CalendarManager.h"

void ActivityController::registerMsgHandler() {
    addMsgListener<&ActivityController::onActivityStateHandler>();
    addMsgListener<&ActivityController::onWeekOpenHandler>();
}

void ActivityController::onGameRestartedHandler() { ctx().modules().get<ActivityManager>().resetData(); }

void ActivityController::onActivityStateHandler(const ActivityProtocol::SC_ACTIVITY_STATE& msg) {
    ctx().modules().get<ActivityManager>().parseActivityState(msg.state_list());
}

void ActivityController::onWeekOpenHandler(const ActivityProtocol::SC_ACTIVITY_WEEK_OPEN& msg) {
    ctx().modules().get<CalendarManager>().parseActivityCalenderMsg(msg.open_list());
}
