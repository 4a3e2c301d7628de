#pragma once
#include <string_view>

#include "core/framework/Controller.h"
#include "game/web/LoginAnchor.h"

// Reports each step of the login road to the management backend's login-step log; the
// upload itself keeps it to once per step and device, and to the SDK login.
class LoginStaticsController : public Controller {
public:
    static constexpr std::string_view kModuleName = "LoginStaticsController";

    explicit LoginStaticsController(AppContext& ctx) : Controller(ctx) {}
    void listNotification() override;
    void onSendLoginStaticsHandler(const LoginAnchor& anchor);
};
