/*
 * Passes the code of each anchor sent with SEND_LOGIN_STATICS straight to the upload; repeated
 * anchors are not filtered out here.
 */
#include "game/loginStatics/LoginStaticsController.h"

#include "game/loginStatics/LoginStaticsEvents.h"
#include "game/web/WebUtil.h"

void LoginStaticsController::listNotification() {
    Controller::listNotification();
    addGlobalEventHandler<&LoginStaticsController::onSendLoginStaticsHandler>(Event::SEND_LOGIN_STATICS);
}

void LoginStaticsController::onSendLoginStaticsHandler(const LoginAnchor& anchor) {
    WebUtil::uploadLoginStep(anchor.code);
}
