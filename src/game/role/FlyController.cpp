/*
 * Listens for flight state requests and carries out only the one to leave flight.
 */
#include "game/role/FlyController.h"

#include "core/global/ModulesDefine.h"
#include "game/role/model/RoleManager.h"

void FlyController::listNotification() {
    addGlobalEventHandler<&FlyController::onRequestChangeFlyStateHandler>(Event::REQUEST_CHANGE_FLY_STATE);
}

void FlyController::onRequestChangeFlyStateHandler(const Event::FlyStateRequest& request) {
    // Other states are dropped here, and their continuation is not run.
    if (request.state != LivethingConst::FlyState::Exit) {
        return;
    }
    ctx().modules().get<RoleManager>().getRoleBaseVo().setIsFly(false);
    // Runs after the flag is cleared, so the continuation already finds the role grounded.
    if (request.callBack) {
        request.callBack();
    }
}
