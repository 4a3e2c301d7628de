#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "core/framework/Controller.h"
#include "core/global/GameManager.h"
#include "game/login/LoginConst.h"

namespace ConnectProtocol {
class SC_CONNECT;
class SC_DISCONNECT;
} // namespace ConnectProtocol
namespace SysProtocol {
class SC_SYS_KICK;
}
namespace LoginProtocol {
class SC_ACCOUNT_LOGIN;
class SC_ACCOUNT_PLAYER_LIST;
class SC_CHECK_NAME;
class SC_CREATE_PLAYER;
class SC_ACCOUNT_ENTER_GAME;
class SC_ACCOUNT_RELOGIN;
} // namespace LoginProtocol
struct CreateRoleRecord;
struct AlertData;
struct LoginAnchor;
class LoginManager;

// The login flow: the login screen in SDK or developer mode, the connect run to the chosen
// game server, the account login, the role list and the role screens, the entry into the
// world, the silent reconnect after a drop, and the way back to login after a kick, a
// refused login or a server shutdown. It holds only the state of the connection attempt;
// the account, server, session and role list are the login model's.
class LoginController : public Controller {
public:
    static constexpr std::string_view kModuleName = "LoginController";

    // The windows it opens and closes, by registry name.
    static constexpr const char* kReconnectView = "ReconnectView";
    static constexpr const char* kPhoneRegisterView = "LoginPhoneRegisterView";
    static constexpr const char* kIntranetView = "LoginIntranetView";
    static constexpr const char* kDetailView = "LoginDetailView";
    static constexpr const char* kSelectServerView = "LoginSelectServerView";
    static constexpr const char* kSelectRoleView = "LoginSelectRoleView";
    static constexpr const char* kCreateRoleView = "LoginCreateRoleView";
    static constexpr const char* kLoginLoadingView = "LoginLoadingView";
    static constexpr const char* kSwitchRoleLoadingView = "SwitchRoleLoadingView";
    static constexpr const char* kSysNoticeView = "SysNoticeView";
    static constexpr const char* kMainUIView = "MainUIView";

    // Seconds.
    static constexpr double kReconnectInterval = 2;
    static constexpr double kConnectDelay = 0.2;
    static constexpr double kSdkSwitchDelay = 0.5;

    explicit LoginController(AppContext& ctx);
    ~LoginController() override;

    void listNotification() override;
    void registerMsgHandler() override;

    void onCheckLoginNotice();
    void onSDKLoginOpenChrysanthemum();
    void onSDKLoginCloseChrysanthemum();
    void onSdkLoginSuccessHandler();
    void onSdkBackToLoginHandler();
    void onLoginAccountHandler();
    void connectServer();
    void onConnnectHandler(const ConnectProtocol::SC_CONNECT& msg);
    // Phones only; answers whether the application restarts.
    bool checkCdnAdnRestart();
    void onAccountLoginSuccessMsgHandler(const LoginProtocol::SC_ACCOUNT_LOGIN& msg);
    void onOpenDetailViewHandler();
    void requestRoleList();
    void onPlayerListMsgHandler(const LoginProtocol::SC_ACCOUNT_PLAYER_LIST& msg);
    void checkShowRoleView();
    void onOpenSelectRoleViewHandler();
    void onOpenCreateRoleViewHandler();
    void onCloseCreateRoleViewHandler();
    void onCloseSelectRoleViewHandler();
    void onReqCheckNameHandler(const std::string& name);
    void onCreateRoleHandler(const CreateRoleRecord& record);
    void onDeleteRoleHandler(int64_t roleId);
    void onCreateReturnMsgHandler(const LoginProtocol::SC_CREATE_PLAYER& msg);
    void onCheckNameMsgHandler(const LoginProtocol::SC_CHECK_NAME& msg);
    void onReqPlayerEnterHandler(int64_t roleId);
    void onOpenSelectServerViewHandler();
    void onCloseSelectServerViewHandler();
    // The last loading step and the end of the start-up video.
    void openLoginView();
    void setLastSetting();
    void onPlayerLoginResultMsgHandler(const LoginProtocol::SC_ACCOUNT_ENTER_GAME& msg);
    void onSysKickHandler(const SysProtocol::SC_SYS_KICK& msg);
    // From SC_DISCONNECT and from the heartbeat watchdog. Only the first notice of a drop
    // counts, and none while a connect run is on.
    void onDisconnectedMsgHandler(DisconnectReason code);
    void tryReconnect();
    void doBackLogin();
    void sendRestartEvent();
    void onReconnectBackHandler(const LoginProtocol::SC_ACCOUNT_RELOGIN& msg);
    // Ending a run kills its timer and cancels the connect attempts still pending.
    void setIsReconnecting(bool on);
    void onRequestChangeRoleHandler();
    void backLoginState();
    void onRequestChangeAccountHandler();
    void onGameStartedHandler() override;

    bool isReconnecting() const { return mIsReconnecting; }
    std::optional<LoginConst::ConnectType> connectType() const { return mConnectType; }
    int totalReconnectTimes() const { return mTotalReconnectTimes; }
    int64_t reconnectTimer() const { return mReconnectTimer.id(); }
    size_t pendingConnects() const { return mPendingConnects.size(); }
    bool isFirstLogin() const { return mIsFirstLogin; }
    bool isFirstOpenNotice() const { return mIsFirstOpenNotice; }
    // Every call of onDisconnectedMsgHandler, heeded or not, in order.
    const std::vector<DisconnectReason>& disconnectCalls() const { return mDisconnectCalls; }
    // How often the login screen was asked for.
    int loginViewRequests() const { return mLoginViewRequests; }

private:
    void onDisconnectMsg(const ConnectProtocol::SC_DISCONNECT& msg);
    void startConnectRun();
    void runConnect(const std::string& domain, int port, int64_t attempt);
    void askServerListAgain();
    // A one-button box; OK leads back to login unless `backToLogin` is false.
    void alert(const std::string& text, bool backToLogin = true);
    void report(const LoginAnchor& anchor);
    void enterRole(int64_t roleId);
    void fillOwnRole(int64_t roleId);
    void roleReportExitGame();
    void openView(const char* name);
    void closeView(const char* name);
    bool isOpened(const char* name) const;
    LoginManager& login() const;
    template <class... A>
    void debugLog(const A&... values);

    std::optional<LoginConst::ConnectType> mConnectType;
    int mTotalReconnectTimes = 0;
    TimerHandle mReconnectTimer;
    bool mIsReconnecting = false;
    bool mIsFirstLogin = true;
    bool mIsFirstOpenNotice = true;
    // The delayed connect attempts not made yet.
    struct PendingConnect {
        int64_t attempt;
        int64_t id;
    };
    std::vector<PendingConnect> mPendingConnects;
    int64_t mAttemptSerial = 0;
    // A start press's request for the server list is out.
    bool mAskingServerList = false;
    std::vector<DisconnectReason> mDisconnectCalls;
    int mLoginViewRequests = 0;
    // The role asked for by the last selection, until the server answers it.
    std::optional<int64_t> mEnteringRoleId;
};
