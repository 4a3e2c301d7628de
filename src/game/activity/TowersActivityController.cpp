/*
 * Links the towers activity's manager, packets and window. The manager asks for data through a
 * local event, which becomes a request packet; the panel packet is parsed back into the manager.
 * Unlock events make the manager check again whether the activity is open.
 */
#include "game/activity/TowersActivityController.h"

#include "ActivityProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/dup/DupEvents.h"
#include "game/dup/tower/model/TowersActivityManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

void TowersActivityController::init() {
    Controller::init();
    auto& m = ctx().modules();
    m.get<TowersActivityManager>().addEventListener<&TowersActivityController::onReqEventInfo>(
        TowersActivityManager::LocalEvent::REQ_EVENT_INFO, this);
    auto& unlock = m.get<ModuleOpenManager>();
    // Both unlock events lead to the same handler, which takes no argument: the manager checks
    // afresh whichever functions changed.
    unlock.addEventListener<&TowersActivityController::onCheckOpen>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                    this);
    unlock.addEventListener<&TowersActivityController::onCheckOpen>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
}

void TowersActivityController::listNotification() {
    addGlobalEventHandler<&TowersActivityController::onOpenView>(Event::OPEN_TOWER_ACTIVITY_VIEW);
}

void TowersActivityController::registerMsgHandler() { addMsgListener<&TowersActivityController::onPanelHandler>(); }

void TowersActivityController::onGameRestartedHandler() { ctx().modules().get<TowersActivityManager>().resetData(); }

// Sends the claim and changes nothing locally; the manager's data changes when a panel packet is
// parsed.
void TowersActivityController::onReqGetReward() { sendNetMsg(ActivityProtocol::CS_FINISH_TOWER_ACTIVITY()); }

void TowersActivityController::onPanelHandler(const ActivityProtocol::SC_TOWER_ACTIVITY_PANEL& msg) {
    ctx().modules().get<TowersActivityManager>().parseData(msg);
}

void TowersActivityController::onReqEventInfo() { sendNetMsg(ActivityProtocol::CS_TOWER_ACTIVITY_PANEL()); }

void TowersActivityController::onOpenView(const std::optional<int64_t>& type) {
    // An event without an argument counts as opened from the HUD icon.
    ctx().game().ui().open(kView, nullptr, type.value_or(1));
}

void TowersActivityController::onCheckOpen() { ctx().modules().get<TowersActivityManager>().onCheckOpenHandler(); }
