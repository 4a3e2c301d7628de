/*
 * Passes the random encounter packet to TavrinManager and then tells the HUD to refresh. The
 * manager holds the data and reports its red point back, which is forwarded to DailyManager for
 * the tab.
 */
#include "game/activity/TavrinController.h"

#include "ActivityProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/activity/ActivityEvents.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/DailyManager.h"
#include "game/activity/model/TavrinManager.h"

void TavrinController::registerMsgHandler() { addMsgListener<&TavrinController::onRandInfoHandler>(); }

void TavrinController::listNotification() {
    ctx().modules().get<TavrinManager>().addEventListener<&TavrinController::onTabRedPoint>(
        TavrinManager::LocalEvent::TAB_RED_POINT, this);
}

// This class keeps no state of its own, so clearing the manager is all a restart needs.
void TavrinController::onGameRestartedHandler() { ctx().modules().get<TavrinManager>().resetData(); }

void TavrinController::onRandInfoHandler(const ActivityProtocol::SC_ACTIVITY_RAND_INFO& msg) {
    ctx().modules().get<TavrinManager>().parseRandInfoMsg(msg);
    // Sent after parsing, so that listeners read the new data.
    dispatchGlobalEvent(Event::UDDATE_ACTIVITY_STATE);
}

void TavrinController::onTabRedPoint(const bool& flag) {
    ctx().modules().get<DailyManager>().setRedPointByKey(ActivityConst::TabType::TavrinTab.type, flag);
}
