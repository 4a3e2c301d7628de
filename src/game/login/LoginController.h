#pragma once
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"
#include "core/global/GameManager.h"

// The login flow's controller, as far as start-up and the system packets call it. The
// login, reconnect and server windows and the reconnection itself come with the login flow.
class LoginController : public Controller {
public:
    static constexpr std::string_view kModuleName = "LoginController";
    explicit LoginController(AppContext& ctx) : Controller(ctx) {}
    // The connection is lost with this reason. Nothing happens while a reason other than 0 is
    // already recorded; otherwise the reason is recorded and DIS_CONNECTED goes out.
    void onDisconnectedMsgHandler(DisconnectReason code);
    // Asked by the last loading step: the login screen's window is the login flow's.
    void openLoginView() { ++mLoginViewRequests; }

    bool isReconnecting() const { return false; }
    // Every call of onDisconnectedMsgHandler, heeded or not, in order.
    const std::vector<DisconnectReason>& disconnectCalls() const { return mDisconnectCalls; }
    int loginViewRequests() const { return mLoginViewRequests; }

private:
    std::vector<DisconnectReason> mDisconnectCalls;
    int mLoginViewRequests = 0;
};
