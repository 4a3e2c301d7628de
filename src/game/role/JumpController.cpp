/*
 * Subscribes to the request for the pending jump and only counts and logs it; no jump is started
 * from here.
 */
#include "game/role/JumpController.h"

#include "core/utils/LogUtil.h"
#include "game/role/RoleEvents.h"

void JumpController::listNotification() {
    addGlobalEventHandler<&JumpController::onRequestUseCacheEnterJumpHandler>(Event::REQUEST_USE_CACHE_ENTER_JUMP);
}

void JumpController::onRequestUseCacheEnterJumpHandler() {
    ++mUseCacheJumpRequests;
    log_debug("JumpController: the pending jump is asked for");
}
