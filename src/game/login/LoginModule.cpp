#include <memory>

#include "core/global/FeatureRegistry.h"
#include "game/login/LoginController.h"
#include "game/login/LoginRoleSceneManager.h"
#include "game/login/model/LoginManager.h"
#include "game/login/view/LoginCreateRoleView.h"
#include "game/login/view/LoginDetailView.h"
#include "game/login/view/LoginIntranetView.h"
#include "game/login/view/LoginPhoneRegisterView.h"
#include "game/login/view/LoginSelectRoleView.h"
#include "game/login/view/LoginSelectServerView.h"
#include "game/login/view/ReconnectView.h"

void registerLogin(FeatureRegistry& r) {
    r.controller<LoginController>();
    r.model<LoginManager>();
    // In the alerts' layer, above every login screen.
    r.view<ReconnectView>(UIRow::of("game/login/view/ReconnectView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    // The account screens open straight over the loading screen at start-up and leave the
    // scene and the music alone; the entry screen is a full-screen window and the server
    // choice lies above it as a modal one, so the entry screen stays open and hears the pick.
    // No closing animation: a close takes effect at once.
    r.view<LoginPhoneRegisterView>(
        UIRow::of("game/login/view/LoginPhoneRegisterView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<LoginIntranetView>(UIRow::of("game/login/view/LoginIntranetView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<LoginDetailView>(
        UIRow::of("game/login/view/LoginDetailView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    r.view<LoginSelectServerView>(
        UIRow::of("game/login/view/LoginSelectServerView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // The role screens: no closing animation either, so that going back closes them at once.
    r.view<LoginSelectRoleView>(
        UIRow::of("game/login/view/LoginSelectRoleView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<LoginCreateRoleView>(
        UIRow::of("game/login/view/LoginCreateRoleView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.protocol("LoginProtocol");
    r.publish(std::make_unique<LoginRoleSceneManager>(r.ctx()));
}
