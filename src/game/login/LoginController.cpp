#include "game/login/LoginController.h"

#include "core/common/AppContext.h"
#include "game/event/Event.h"

void LoginController::onDisconnectedMsgHandler(DisconnectReason code) {
    mDisconnectCalls.push_back(code);
    GameManager& gm = ctx().gameManager();
    if (isReconnecting() || gm.getDisconnectReason() != DisconnectReason::None) {
        return;
    }
    gm.setDisconnectReason(code);
    dispatchGlobalEvent(Event::DIS_CONNECTED);
}
