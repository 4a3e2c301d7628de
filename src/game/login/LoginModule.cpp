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
#include "game/sdk/AccountHooks.h"

namespace {

// What the phone bridges and the web requests read of the account: the login model's, once
// it is made.
std::unique_ptr<AccountHooks> accountHooks(AppContext& ctx) {
    auto model = [&ctx]() -> const LoginManager* { return ctx.modules().find<LoginManager>(); };
    auto hooks = std::make_unique<AccountHooks>();
    hooks->serverId = [model]() -> std::optional<int64_t> {
        const LoginManager* l = model();
        return l ? l->getServerID() : std::nullopt;
    };
    hooks->serverName = [model](int64_t id) -> std::optional<std::string> {
        const LoginManager* l = model();
        return l ? l->getServerNameByID(id) : std::nullopt;
    };
    hooks->serverDomain = [model](int64_t id) -> std::string {
        const LoginManager* l = model();
        const ServerInfoVo* vo = l ? l->getServerInfoById(id) : nullptr;
        return vo ? vo->getDomain() : std::string();
    };
    hooks->userName = [model]() -> std::optional<std::string> {
        const LoginManager* l = model();
        return l ? l->getUserName() : std::nullopt;
    };
    hooks->loginUid = [model]() -> std::optional<int64_t> {
        const LoginManager* l = model();
        return l ? l->getLoginUid() : std::nullopt;
    };
    hooks->secrets = [model]() -> std::vector<std::string> {
        const LoginManager* l = model();
        return l ? std::vector<std::string>{l->getToken(), l->getSessionCode(), l->getSignKey()}
                 : std::vector<std::string>{};
    };
    return hooks;
}

} // namespace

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
    r.publish(accountHooks(r.ctx()));
}
