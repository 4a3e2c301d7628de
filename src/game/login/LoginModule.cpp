#include <memory>

#include "core/global/FeatureRegistry.h"
#include "game/login/LoginController.h"
#include "game/login/LoginRoleSceneManager.h"
#include "game/login/model/LoginManager.h"
#include "game/login/view/ReconnectView.h"

void registerLogin(FeatureRegistry& r) {
    r.controller<LoginController>();
    r.model<LoginManager>();
    // In the alerts' layer, above every login screen.
    r.view<ReconnectView>(UIRow::of("game/login/view/ReconnectView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.protocol("LoginProtocol");
    r.publish(std::make_unique<LoginRoleSceneManager>(r.ctx()));
}
