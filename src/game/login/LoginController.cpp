/*
 * Drives the way from the login screen into the world and back after a drop. A start press opens a
 * connect run, in which a timer repeats attempts until SC_CONNECT arrives; the account login, role
 * list and role entry then follow as request and reply. After a drop the same run is used, but
 * ends in a re-login with the stored session. mConnectType decides which of the two a connection
 * leads to, and mIsReconnecting tells whether a run is on. Account, server and session data live
 * in LoginManager, and windows are opened and closed by name.
 */
#include "game/login/LoginController.h"

#include <utility>

#include "ConnectProtocol.pb.h"
#include "LoginProtocol.pb.h"
#include "SysProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/Network.h"
#include "core/common/ProtectedCall.h"
#include "core/common/UserStorage.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "core/global/Input.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/JsonValue.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/PlatformUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/host/ChannelConfig.h"
#include "game/audio/model/SceneBGMManager.h"
#include "game/debug/model/DebugManager.h"
#include "game/event/Event.h"
#include "game/login/LoginEvents.h"
#include "game/login/LoginRoleSceneManager.h"
#include "game/login/model/LoginManager.h"
#include "game/login/view/LoginRoleScreens.h"
#include "game/loginStatics/LoginStaticsEvents.h"
#include "game/message/Message.h"
#include "game/role/model/RoleManager.h"
#include "game/sdk/SdkBridge.h"
#include "game/sdk/SdkEvents.h"
#include "game/sdk/SdkInfo.h"
#include "game/sdk/SdkState.h"
#include "game/sdk/SdkUser.h"
#include "game/setting/SettingsManager.h"
#include "game/subpackage/SubPackageManager.h"
#include "game/tip/Alert.h"
#include "game/web/LoginStaticsConst.h"
#include "game/web/WebUtil.h"

using LoginConst::ConnectType;
namespace Anchor = LoginStaticsConst::AnchorType;

namespace {

std::string idText(std::optional<int64_t> id) { return id ? numberToText(*id) : std::string("none"); }

const char* modeText(std::optional<ConnectType> t) {
    if (!t) {
        return "none";
    }
    switch (*t) {
    case ConnectType::Login: return "1";
    case ConnectType::Reconnect: return "2";
    case ConnectType::SwitchRole: return "3";
    case ConnectType::SwitchAccount: return "4";
    }
    // Reached for a value outside the enumeration, which a cast could produce.
    return "?";
}

// The host's text as a debug-log line: no markup brackets, line breaks as rich-text breaks.
std::string richLogText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<' || c == '>') {
            continue;
        }
        if (c == '\r' || c == '\n') {
            out += "<br/>";
            // A carriage return followed by a line feed is one break, so the second character is
            // skipped: "a\r\nb" becomes "a<br/>b", while two line feeds give two breaks.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            continue;
        }
        out += c;
    }
    return out;
}

bool hasName(const std::optional<std::string>& name) { return name && !name->empty(); }

LoginManager& loginModel() { return AppContext::current().modules().get<LoginManager>(); }

template <class... A>
void sdkLoginLog(const A&... values) {
    // The web login replies are handled by free functions that hold no controller, so this goes
    // through the current context instead of a member.
    DebugManager::log(AppContext::current(), DebugManager::DebugLogType::Login, values...);
}

// The account backend's login after the SDK's has ended, either way: the player can start the
// SDK login again.
void endWebLogin() {
    AppContext& ctx = AppContext::current();
    // The flag is cleared before the event, so its listeners see that the login attempt has ended.
    // The event also leads to onOpenDetailViewHandler, which chooses the window by the stored user
    // name; a successful reply must therefore have stored the name before this function runs.
    loginModel().setIsLoginSdking(false);
    ctx.globalEvents().dispatchEvent(Event::OPEN_LOGIN_DETAIL_VIEW);
    ctx.game().ui().close(LoginController::kReconnectView);
}

void onWebLoginReply(const std::string& text) {
    AppContext& ctx = AppContext::current();
    WebReply reply = WebUtil::readReply(text);
    const nlohmann::json& data = reply.data;
    auto field = [&](const char* key) -> const nlohmann::json& {
        // The lookup returns a reference, so a missing field needs an object that outlives the
        // call: this static null value. Fields can then be read without checking first whether the
        // reply is an object or has the key.
        static const nlohmann::json kNone;
        return data.is_object() && data.contains(key) ? data[key] : kNone;
    };
    // No real token or account name comes near the bound; a reply that brings one is invalid.
    for (const char* key : {"token", "account_id"}) {
        if (reply.ok && JsonValue::text(field(key)).size() > WebUtil::kMaxReplyFieldBytes) {
            log_error(std::string("login reply refused: its ") + key + " is longer than " +
                      std::to_string(WebUtil::kMaxReplyFieldBytes) + " bytes");
            // From here the reply takes the same path as a refused one: nothing of it is stored,
            // and the player gets the reply's message.
            reply.ok = false;
        }
    }
    if (reply.ok) {
        // The token is taken out before the data is logged.
        sdkLoginLog("SdkUser.onLogin succ:", WebUtil::forLog(SdkBridge::withoutFields(data, {"token"})));
        SdkInfo::setFatigueState(JsonValue::integer(field("fatigue_state")).value_or(0));
        LoginManager& login = loginModel();
        login.setLoginToken(JsonValue::text(field("token")));
        const nlohmann::json& account = field("account_id");
        // A null or absent account clears the name instead of storing an empty text, and the SDK
        // login window then opens again where SDK login is on.
        login.setUserName(account.is_null() ? std::nullopt : std::optional(JsonValue::text(account)));
        login.setLoginAdult(JsonValue::integer(field("adult")));
        login.setLoginTime(JsonValue::integer(field("time")));
        ctx.globalEvents().dispatchEvent(Event::SEND_LOGIN_STATICS, Anchor::SDKLoginComplete);
    } else {
        ctx.modules().get<Message>().show(reply.message);
    }
    // Both outcomes end here, after the account data has been stored, because the window opened
    // next depends on the user name.
    endWebLogin();
}

void onWebLoginFailure(const std::string& text) {
    // No account data is touched on this path, so the name stays as it was before the attempt, and
    // the busy window still closes.
    endWebLogin();
    sdkLoginLog("SdkUser.onLogin fail:", WebUtil::forLog(text));
}

// The platform, channel and sub-channel ids of the account login and the re-login.
struct PlatformIds {
    int64_t pf = 0;
    int64_t channel = 0;
    int64_t subChannel = 0;
};

} // namespace

LoginController::LoginController(AppContext& ctx) : Controller(ctx) {}

// Ending the run stops the repeating timer and the delayed attempts, whose callbacks work on this
// object.
LoginController::~LoginController() { setIsReconnecting(false); }

template <class... A>
void LoginController::debugLog(const A&... values) {
    DebugManager::log(ctx(), DebugManager::DebugLogType::Login, values...);
}

LoginManager& LoginController::login() const { return ctx().modules().get<LoginManager>(); }

void LoginController::listNotification() {
    // These events are how windows and the SDK side reach the flow: they ask for a step here and
    // do not call the controller. The matching server replies are bound in registerMsgHandler.
    addGlobalEventHandler<&LoginController::onLoginAccountHandler>(Event::LOGIN_ACCOUNT_ADD);
    addGlobalEventHandler<&LoginController::onReqPlayerEnterHandler>(Event::PLAYER_REQ_LOGIN);
    addGlobalEventHandler<&LoginController::onReqCheckNameHandler>(Event::CHECK_CREATE_NAME);
    addGlobalEventHandler<&LoginController::onCheckLoginNotice>(Event::CHECK_LOGIN_NOTICE_VIEW);
    addGlobalEventHandler<&LoginController::onCreateRoleHandler>(Event::CREATE_ROLE);
    addGlobalEventHandler<&LoginController::onDeleteRoleHandler>(Event::DELETE_ROLE);
    addGlobalEventHandler<&LoginController::onOpenDetailViewHandler>(Event::OPEN_LOGIN_DETAIL_VIEW);
    addGlobalEventHandler<&LoginController::onOpenSelectServerViewHandler>(Event::OPEN_LOGIN_SELECT_SERVER_VIEW);
    addGlobalEventHandler<&LoginController::onOpenSelectRoleViewHandler>(Event::OPEN_LOGIN_SELECT_ROLE_VIEW);
    addGlobalEventHandler<&LoginController::onOpenCreateRoleViewHandler>(Event::OPEN_LOGIN_CREATE_ROLE_VIEW);
    addGlobalEventHandler<&LoginController::onRequestChangeRoleHandler>(Event::REQUEST_CHANGE_ROLE);
    addGlobalEventHandler<&LoginController::onRequestChangeAccountHandler>(Event::REQUEST_CHANGE_ACCOUNT);
    addGlobalEventHandler<&LoginController::onSDKLoginOpenChrysanthemum>(Event::SDK_LOGIN_OPEN_CHRYSANTHEMUM);
    addGlobalEventHandler<&LoginController::onSDKLoginCloseChrysanthemum>(Event::SDK_LOGIN_CLOSE_CHRYSANTHEMUM);
    addGlobalEventHandler<&LoginController::onSdkLoginSuccessHandler>(Event::SDK_LOGIN_SUCCESS);
    addGlobalEventHandler<&LoginController::onSdkBackToLoginHandler>(Event::SDK_BACK_TO_LOGIN);
}

void LoginController::registerMsgHandler() {
    // Just the handler is named, so its parameter type decides which message it receives.
    addMsgListener<&LoginController::onConnnectHandler>();
    addMsgListener<&LoginController::onDisconnectMsg>();
    addMsgListener<&LoginController::onSysKickHandler>();
    addMsgListener<&LoginController::onAccountLoginSuccessMsgHandler>();
    addMsgListener<&LoginController::onPlayerListMsgHandler>();
    addMsgListener<&LoginController::onCheckNameMsgHandler>();
    addMsgListener<&LoginController::onCreateReturnMsgHandler>();
    addMsgListener<&LoginController::onPlayerLoginResultMsgHandler>();
    addMsgListener<&LoginController::onReconnectBackHandler>();
}

void LoginController::openView(const char* name) { ctx().game().ui().open(name); }
void LoginController::closeView(const char* name) { ctx().game().ui().close(name); }
bool LoginController::isOpened(const char* name) const { return ctx().game().ui().isOpened(name); }

void LoginController::report(const LoginAnchor& anchor) { dispatchGlobalEvent(Event::SEND_LOGIN_STATICS, anchor); }

void LoginController::alert(const std::string& text, bool backToLogin) {
    AlertData data;
    data.type = 1;
    data.content = text;
    data.showCheckbox = false;
    data.hideClose = true;
    data.sender = this;
    // Without the flag no OK callback is set. The maintenance notice uses this to leave the player
    // on the entry screen, where another server can be chosen.
    if (backToLogin) {
        data.okCallback = [this] { doBackLogin(); };
    }
    ctx().modules().get<Alert>().show(std::move(data));
}

// A: the login screen of the mode, the login music and the last settings.
void LoginController::openLoginView() {
    ++mLoginViewRequests;
    AppContext& ctx = this->ctx();
    // A cover left from a role switch and an open alert would lie over the login window, so both
    // go first.
    closeView(kSwitchRoleLoadingView);
    ctx.modules().get<Alert>().close();
    ctx.game().autoFixNotchMargin();

    // The host's text may hold angle brackets that the log's rich text would read as markup, so it
    // is cleaned before it is added.
    const std::string hotLog = richLogText(SdkUser::getHotupdateLog());
    const bool sdk = ctx.config().SDKLogin;
    const bool named = hasName(login().getUserName());
    debugLog("openLoginView sdk=" + numberToText(sdk ? 1 : 0) + " named=" + numberToText(named ? 1 : 0),
             "hotupdateLog=" + hotLog);

    // With SDK login on and no account name known, the SDK's own login is started at once and the
    // phone window opens. In the other cases, including a known name under SDK login, the intranet
    // window opens.
    if (sdk && !named) {
        report(Anchor::ReqSDKLogin);
        SdkUser::login();
        openView(kPhoneRegisterView);
    } else {
        openView(kIntranetView);
    }
    // The music manager is looked up with find and may be missing; the login screen then opens
    // without its track.
    if (SceneBGMManager* bgm = ctx.modules().find<SceneBGMManager>()) {
        bgm->insertBGM("102", true);
    }
    setLastSetting();
}

void LoginController::setLastSetting() {
    // Without a settings manager the audio volumes and the brightness stay as they are.
    SettingsManager* settings = ctx().modules().find<SettingsManager>();
    if (!settings) {
        return;
    }
    Audio& audio = ctx().game().audio();
    audio.setBGMVolume(settings->getMusicVal());
    audio.setEffectVolume(settings->getEffectVal());
    if (settings->getIsUsePhoneBrightness()) {
        if (ctx().config().SDKLogin) {
            SdkInfo::changeAppBrightness(-1);
        }
    } else {
        // The stored brightness is handed back to its own setter, since reading it alone would
        // change nothing.
        settings->setBrightnessVal(settings->getBrightnessVal());
    }
}

// B: the bulletin opens by itself at most once per process, never after the first start press.
void LoginController::onCheckLoginNotice() {
    debugLog("onCheckLoginNotice first=" + numberToText(mIsFirstLogin ? 1 : 0) +
             " notice=" + numberToText(mIsFirstOpenNotice ? 1 : 0));
    // mIsFirstLogin falls with the first start press and mIsFirstOpenNotice with the first
    // automatic opening, so both must still be set. The second is cleared before the event, and a
    // check made while the event is handled does not open the bulletin again.
    if (mIsFirstLogin && mIsFirstOpenNotice) {
        mIsFirstOpenNotice = false;
        dispatchGlobalEvent(Event::OPEN_LOGIN_NOTICE_VIEW);
    }
}

// C: the start press.
void LoginController::onLoginAccountHandler() {
    AppContext& ctx = this->ctx();
    // The version query is left out on the first start press and made on each later one, including
    // the login that follows a change of role.
    if (!mIsFirstLogin) {
        ctx.modules().get<SubPackageManager>().queryVersionChanged();
    }
    mIsFirstLogin = false;
    LoginManager& l = login();
    debugLog("onLoginAccountHandler serverId=" + idText(l.getServerID()));
    if (ctx.config().SDKLogin) {
        // The check applies under SDK login alone: no chosen server, an unknown one and one with
        // status 0 all count as maintenance. Without SDK login an unknown server passes here, and
        // connectServer asks for the list instead.
        const ServerInfoVo* vo = l.getServerID() ? l.getServerInfoById(*l.getServerID()) : nullptr;
        if (!vo || vo->getStatus() == 0) {
            debugLog("onLoginAccountHandler maintenance found=" + numberToText(vo ? 1 : 0));
            alert("服务器维护中", false);
            return;
        }
    }
    report(Anchor::ConnectServer);
    openView(kReconnectView);
    // The mode is set before the run starts, because connectServer and the SC_CONNECT handler both
    // choose their path by it.
    mConnectType = ConnectType::Login;
    ctx.game().network().disconnect();
    // Cleared after the old link has been closed. onDisconnectedMsgHandler ignores drops while a
    // reason is recorded, so an old one left here would hide a later loss of the new connection.
    ctx.gameManager().setDisconnectReason(DisconnectReason::None);
    startConnectRun();
}

// D: one repeating timer and an attempt at once.
void LoginController::startConnectRun() {
    // A run starts from zero even if one is already going; its timer is then kept, so attempts do
    // not come twice as often. The direct call at the end spares the player the wait for the first
    // tick.
    mTotalReconnectTimes = 0;
    setIsReconnecting(true);
    if (!mReconnectTimer) {
        Timer& timer = ctx().game().timer();
        // The handle owns the timer: resetting it in setIsReconnecting stops the ticks.
        mReconnectTimer = TimerHandle(timer, timer.addTimer(kReconnectInterval, &LoginController::tryReconnect, this));
    }
    tryReconnect();
}

// Called once by startConnectRun and then by each tick of the timer. An attempt has no result
// here: success arrives as SC_CONNECT and ends the run, while a failure just leaves the timer to
// call again.
void LoginController::tryReconnect() {
    ++mTotalReconnectTimes;
    debugLog("tryReconnect n=" + numberToText(mTotalReconnectTimes) + " mode=" + modeText(mConnectType));
    // With a limit of 15, calls 1 to 14 try to connect and call 15 gives up. An attempt that finds
    // no server entry counts too.
    if (mTotalReconnectTimes < LoginConst::MAX_RECONNECT_TIMES) {
        connectServer();
        return;
    }
    closeView(kReconnectView);
    alert("无法链接到服务器");
    // Stops the timer and drops attempts still waiting for their delay, so that no connection
    // comes up behind the alert.
    setIsReconnecting(false);
}

// Queues one attempt, made after a short delay, for the chosen server. If the server is not in the
// list there is nothing to connect to: the call returns, and the run's next tick looks again.
void LoginController::connectServer() {
    LoginManager& l = login();
    const ServerInfoVo* vo = l.getServerID() ? l.getServerInfoById(*l.getServerID()) : nullptr;
    debugLog("connectServer serverId=" + idText(l.getServerID()) + " found=" + numberToText(vo ? 1 : 0));
    if (!vo) {
        // The list is asked for in the login mode alone; a reconnect without a server entry just
        // uses up its attempts.
        if (mConnectType == ConnectType::Login) {
            askServerListAgain();
        }
        return;
    }
    Timer& timer = ctx().game().timer();
    // The id is kept before the attempt can run: it is made in a later frame.
    const int64_t attempt = ++mAttemptSerial;
    // The list's port is checked whole before it is narrowed; one out of range goes on as 0,
    // which the socket layer refuses like any bad port, so the usual failure path follows.
    const int64_t listed = vo->getClientPort();
    // A listed port of 70000 is out of range and goes on as 0; narrowing it to 16 bits later could
    // turn it into 4464, a valid but wrong port.
    const bool inRange = listed >= 1 && listed <= 65535;
    if (!inRange) {
        log_error("server " + idText(l.getServerID()) + " lists port " + numberToText(listed) + ", outside 1-65535");
    }
    // Domain and port are copied into the callback, so it does not rely on the server entry still
    // being there after the delay. The attempt number is captured because the timer's id is not
    // known until this call returns.
    int64_t id = timer.delayCallback(
        kConnectDelay,
        [this, domain = vo->getDomain(), port = inRange ? static_cast<int>(listed) : 0, attempt] {
            runConnect(domain, port, attempt);
        },
        this);
    // The pair links the attempt to its timer id: runConnect removes the entry by the first, and
    // setIsReconnecting cancels the call by the second.
    mPendingConnects.push_back({attempt, id});
}

// The list that names the chosen server did not come (the web backend was not up when the entry
// screen asked): a start press asks for it again, one request at a time, and the next attempt
// of the run finds the server once it has come.
void LoginController::askServerListAgain() {
    // The run keeps ticking while the list is on its way, so without this flag every tick would
    // send another request. Where the configuration does not use a web server list, nothing is
    // asked.
    if (mAskingServerList || !ctx().config().ReqWebServerList) {
        return;
    }
    // Set before the request goes out, because the callbacks clear it; set afterwards, it would
    // stay on if an answer came at once.
    mAskingServerList = true;
    LoginManager& l = login();
    log_warn("start: no server list holds the chosen server (" + idText(l.getServerID()) +
             "): asking the server manager for the list again");
    debugLog("connectServer asks for the server list again");
    // Both callbacks use this controller, so they carry its lifetime token along with them.
    const LifetimeToken self = lifetimeToken();
    l.requestRecommendServer(LoginManager::ServerListCallback(
                                 [this](const LoginManager::ServerList& list) {
                                     mAskingServerList = false;
                                     // With none chosen, the first of the list, as the entry screen
                                     // takes its recommended server; a chosen one stays.
                                     LoginManager& model = login();
                                     // A server is chosen here just when none was and the list has
                                     // an entry. Nothing connects from this callback: the run's
                                     // next tick calls connectServer, which then finds the server.
                                     if (!model.getServerID() && !list.empty()) {
                                         model.setServerID(list.front()->getServerId());
                                     }
                                     const std::optional<int64_t> id = model.getServerID();
                                     log_warn("start: the server list came (" +
                                              numberToText(static_cast<int64_t>(list.size())) +
                                              " in it): going on with server " + idText(id));
                                 },
                                 self),
                             LoginManager::FailureCallback(
                                 [this] {
                                     // With the flag down, the next tick of a run still in the
                                     // login mode asks again.
                                     mAskingServerList = false;
                                     debugLog("connectServer: the server list did not come");
                                 },
                                 self));
}

// Makes the delayed attempt. Its entry is removed first, since its timer call has been used up and
// a later end of the run should cancel just those still waiting.
void LoginController::runConnect(const std::string& domain, int port, int64_t attempt) {
    std::erase_if(mPendingConnects, [attempt](const PendingConnect& p) { return p.attempt == attempt; });
    ctx().game().network().connect(domain, port);
}

// Switching on sets the flag alone; startConnectRun makes the timer. Switching off is the one
// place that ends a run, and it may be called when none is on: the timer goes, and so does each
// attempt still in its delay.
void LoginController::setIsReconnecting(bool on) {
    mIsReconnecting = on;
    if (on) {
        return;
    }
    mReconnectTimer.reset();
    // Attempts still pending would connect after the run, and log in again on a live link.
    if (ctx().hasGame()) {
        // The destructor comes through here too, when the game or its timer may already be gone.
        // The list is emptied in either case.
        if (Timer* timer = ctx().game().timerOrNull()) {
            for (const PendingConnect& p : mPendingConnects) {
                timer->stopDelayCallback(p.id);
            }
        }
    }
    mPendingConnects.clear();
}

// E: connected.
void LoginController::onConnnectHandler(const ConnectProtocol::SC_CONNECT& msg) {
    debugLog("onConnnectHandler result=" + numberToText(msg.result()) + " mode=" + modeText(mConnectType) +
             " run=" + numberToText(mIsReconnecting ? 1 : 0));
    if (!mIsReconnecting) {
        // Connects are made only inside a run: one arriving outside it is not the flow's.
        log_warn("SC_CONNECT without a connect run, ignored");
        return;
    }
    // A failed attempt changes nothing: the run goes on and the timer makes the next one.
    if (msg.result() != 0) {
        return;
    }
    AppContext& ctx = this->ctx();
    LoginManager& l = login();

    PlatformIds ids;
    const std::optional<int64_t> chosen = l.getServerID();
    // The lookup needs a chosen server; without one the end iterator stands for "not found", and
    // the ids come from the channel data below.
    auto local = chosen ? l.getLocalServerMap().find(*chosen) : l.getLocalServerMap().end();
    if (local != l.getLocalServerMap().end()) {
        // The ids kept for a local server go before those of the installed channel. A missing one
        // becomes 0 and is not filled in from the channel.
        ids = {local->second->getPfId().value_or(0), local->second->getChannel().value_or(0),
               local->second->getSubChannel().value_or(0)};
    } else {
        engine::ChannelConfig& c = ctx.game().channelData();
        ids = {c.platformId(), c.channelId(), c.subChannelId()};
    }

    if (mConnectType == ConnectType::Login) {
        const int64_t serverId = l.getOriginServerID().value_or(0);
        const std::string account = l.getOriginAccount().value_or("");
        const int64_t time = l.getLoginTime().value_or(0);
        const std::optional<int64_t> adult = l.getLoginAdult();
        // Asked before anything is sent. When it answers true it has already ended the run and
        // requested the restart, so neither the login message nor the clean-up below may follow.
        if (!PlatformUtil::isWin32() && checkCdnAdnRestart()) {
            return;
        }
        Game& game = ctx.game();
        LoginProtocol::CS_ACCOUNT_LOGIN p;
        p.set_server_id(serverId);
        p.set_account(account);
        p.set_platform_id(static_cast<int32_t>(ids.pf));
        p.set_time(time);
        // The sign is made from the same platform id, account and time that the message carries,
        // so a change to one of these fields must reach both. The optional adult value goes in as
        // it is, while the message's own field turns a missing one into 0.
        p.set_sign(l.calcLoginToken(ids.pf, account, time, adult));
        p.set_channel_id(static_cast<int32_t>(ids.channel));
        p.set_sub_channel_id(static_cast<int32_t>(ids.subChannel));
        p.set_reserved(0);
        p.set_adult(static_cast<int32_t>(adult.value_or(0)));
        p.set_imei(game.getIMEIID());
        p.set_device_id(PlatformUtil::getDeviceID());
        p.set_device_model(game.getDeviceModel());
        p.set_platform_type(game.getPlatformType() ? static_cast<int32_t>(*game.getPlatformType()) : 0);
        sendNetMsg(p);
        debugLog("CS_ACCOUNT_LOGIN serverId=" + numberToText(serverId) + " pf=" + numberToText(ids.pf) +
                 " channel=" + numberToText(ids.channel) + " subChannel=" + numberToText(ids.subChannel));
        dispatchGlobalEvent(Event::CONNECT);
        // The server window is closed here, but the reconnect window stays until the role list or
        // a failed login reply closes it.
        closeView(kSelectServerView);
        report(Anchor::CheckCurCDNSUC);
        // Each serves one account login only.
        l.setOriginServerID(std::nullopt);
        l.setOriginAccount(std::nullopt);
    } else {
        closeView(kReconnectView);
        // The role id is the one fillOwnRole stored at the entry, or what the role's own data has
        // made of it since. With the session code from the entry reply it names what is to be
        // restored.
        const int64_t roleId = ctx.modules().get<RoleManager>().getRoleBaseVo().getID();
        LoginProtocol::CS_ACCOUNT_RELOGIN p;
        p.set_user_id(l.getLoginUid().value_or(0));
        p.set_player_id(roleId);
        p.set_session(l.getSessionCode());
        p.set_platform_id(static_cast<int32_t>(ids.pf));
        p.set_channel_id(static_cast<int32_t>(ids.channel));
        p.set_sub_channel_id(static_cast<int32_t>(ids.subChannel));
        sendNetMsg(p);
        debugLog("CS_ACCOUNT_RELOGIN uid=" + idText(l.getLoginUid()) + " roleId=" + numberToText(roleId));
    }
    mTotalReconnectTimes = 0;
    // Ends the run now that a login is on its way; another tick would open a second connection
    // over the live one.
    setIsReconnecting(false);
    // With no reason recorded, the next loss of this connection is handled as a new one.
    ctx.gameManager().setDisconnectReason(DisconnectReason::None);
}

// F: a server whose content address differs from the installed one restarts the application.
bool LoginController::checkCdnAdnRestart() {
    report(Anchor::ConnectServerSUC_CheckCurCDN);
    engine::ChannelConfig& c = ctx().game().channelData();
    LoginManager& l = login();
    const std::optional<int64_t> chosen = l.getServerID();
    const std::string chosenText = chosen ? numberToText(*chosen) : std::string();
    debugLog("checkCdnAdnRestart isUpdate=" + numberToText(c.isUpdate() ? 1 : 0) + " lastServer=" + c.getServerId() +
             " serverId=" + chosenText);
    // Three cases need no restart: the installation does not take updates, its last server is the
    // chosen one, or no server is chosen.
    if (!c.isUpdate() || c.getServerId() == chosenText || !chosen) {
        return false;
    }
    std::optional<std::string> cdn = l.getWebServerCdnByID(*chosen);
    if (!cdn || cdn->empty()) {
        return false;
    }
    // The two addresses are compared as text, so the slash is added first: "res" and "res/" would
    // otherwise count as different and cause a restart.
    if (!cdn->ends_with('/')) {
        *cdn += '/';
    }
    const std::string& last = c.getLastCdn();
    if (*cdn == last) {
        return false;
    }
    // The installed resources came over https: a plain address is not followed.
    if (last.starts_with("https://") && !cdn->starts_with("https://")) {
        log_error("the hot-update address of server " + chosenText + " is not https; not followed:", *cdn);
        return false;
    }
    debugLog("checkCdnAdnRestart restart cdn=" + *cdn);
    // Saved before the restart is asked for, since the host may end the process during that call.
    c.saveUserInfo(l.getUserName().value_or(""), chosenText);
    // The run ends first: a host that does not go down at once must not go on connecting.
    setIsReconnecting(false);
    SdkUser::restartApplication();
    // True tells the SC_CONNECT handler to stop without logging in.
    return true;
}

// G: the account login reply.
void LoginController::onAccountLoginSuccessMsgHandler(const LoginProtocol::SC_ACCOUNT_LOGIN& msg) {
    debugLog("SC_ACCOUNT_LOGIN result=" + numberToText(msg.result()) + " userId=" + numberToText(msg.userid()));
    AppContext& ctx = this->ctx();
    LoginManager& l = login();
    // A refused login ends everything at once: the busy window closes, a run still going is
    // stopped, and the alert shows the text for the result.
    if (msg.result() != LoginConst::LoginResultType::Success) {
        closeView(kReconnectView);
        setIsReconnecting(false);
        alert(std::string(LoginConst::LoginResultType::alertText(msg.result())));
        return;
    }
    const std::string account = l.getUserName().value_or("");
    const std::optional<int64_t> chosen = l.getServerID();
    const ServerInfoVo* vo = chosen ? l.getServerInfoById(*chosen) : nullptr;
    UserStorage& store = ctx.game().userStorage();
    // The account name becomes part of the other keys, so each account keeps its own last server:
    // for account "abc" the id is stored under "serverId_abc". Without a server entry the fields
    // are overwritten with empty texts, so that nothing of an earlier server is left.
    store.setValueStr("account", account);
    store.setValueStr("serverId_" + account, chosen ? numberToText(*chosen) : std::string());
    store.setValueStr("serverName_" + account, vo ? vo->getServerName() : std::string());
    store.setValueStr("serverIP_" + account, vo ? vo->getDomain() : std::string());
    store.setValueStr("serverPort_" + account, vo ? numberToText(vo->getClientPort()) : std::string());
    store.setValueStr("serverGroup_" + account, vo ? numberToText(vo->getGroupId()) : std::string());
    store.saveUserDefault();
    // The role requests sent later name this user id.
    l.setLoginUid(msg.userid());
    // Must come before the role list is asked for, because requestRoleList sends nothing in
    // another state.
    ctx.gameManager().setGameState(GameState::LOGIN_SUCC);
    if (mConnectType == ConnectType::Login) {
        // Roles of an earlier login are dropped, so they cannot be taken for this account's while
        // the reply is on its way.
        l.clearPlayerList();
        requestRoleList();
        report(Anchor::LoginAccountSUC_ReqRoleList);
    }
}

// Sends nothing unless the account login has succeeded and no role list has arrived since: the
// list's handler moves the state on.
void LoginController::requestRoleList() {
    if (ctx().gameManager().getGameState() == GameState::LOGIN_SUCC) {
        sendNetMsg(LoginProtocol::CS_ACCOUNT_PLAYER_LIST());
    }
}

// H: the role list.
void LoginController::onPlayerListMsgHandler(const LoginProtocol::SC_ACCOUNT_PLAYER_LIST& msg) {
    report(Anchor::RespRoleList);
    closeView(kReconnectView);
    LoginManager& l = login();
    std::vector<pt::pt_login_player> list(msg.player_list().begin(), msg.player_list().end());
    // Read before the list is moved into the model, as the local vector can no longer be relied on
    // after that.
    const bool empty = list.empty();
    debugLog("SC_ACCOUNT_PLAYER_LIST n=" + numberToText(static_cast<int64_t>(list.size())) +
             " last=" + numberToText(msg.player_id()) + " camp=" + numberToText(msg.camp()) +
             " crow=" + numberToText(msg.is_crow()));
    l.setPlayerList(std::move(list));
    l.setLastLoginId(msg.player_id());
    l.setRecommendCamp(msg.camp());
    l.setNotRecommendIsCrow(msg.is_crow() == 1);
    ctx().gameManager().setGameState(empty ? GameState::ROLE_LIST_NULL : GameState::GET_ROLE_LIST_SUCC);
    // Comes after the setters, because the window is chosen from the list in the model and the
    // windows can read the last role and camp there.
    checkShowRoleView();
}

// Chooses between the two role windows by the list in the model: selection if it holds a role,
// creation if it is empty or not there. It runs for every role list, so deleting the last role
// leads from selection to creation.
void LoginController::checkShowRoleView() {
    closeView(kDetailView);
    const auto& list = login().getPlayerList();
    if (list && !list->empty()) {
        closeView(kSwitchRoleLoadingView);
        closeView(kCreateRoleView);
        UI& ui = ctx().game().ui();
        // An open selection window is not opened again but told to read the new list, which is how
        // a deleted role disappears from it.
        if (View* open = ui.getOpenedUI(kSelectRoleView)) {
            if (auto* screen = dynamic_cast<LoginSelectRoleScreen*>(open)) {
                screen->setData();
            }
        } else {
            closeView(kSysNoticeView);
            openView(kSelectRoleView);
        }
    } else {
        closeView(kSelectRoleView);
        openView(kCreateRoleView);
    }
}

// V: window requests.
void LoginController::onOpenSelectRoleViewHandler() {
    debugLog("onOpenSelectRoleViewHandler");
    // The notice window is closed first, as checkShowRoleView also does before it opens the
    // selection.
    closeView(kSysNoticeView);
    openView(kSelectRoleView);
}

void LoginController::onOpenCreateRoleViewHandler() {
    debugLog("onOpenCreateRoleViewHandler");
    // The role windows replace each other: selection goes before creation comes.
    closeView(kSelectRoleView);
    openView(kCreateRoleView);
}

void LoginController::onCloseCreateRoleViewHandler() { closeView(kCreateRoleView); }
void LoginController::onCloseSelectRoleViewHandler() { closeView(kSelectRoleView); }
void LoginController::onOpenSelectServerViewHandler() {
    debugLog("onOpenSelectServerViewHandler");
    openView(kSelectServerView);
}
void LoginController::onCloseSelectServerViewHandler() { closeView(kSelectServerView); }

// I: the name check.
void LoginController::onReqCheckNameHandler(const std::string& name) {
    // Only asks; the answer comes as SC_CHECK_NAME, and the name is not kept here in the meantime.
    debugLog("onReqCheckNameHandler");
    LoginProtocol::CS_CHECK_NAME p;
    p.set_name(name);
    sendNetMsg(p);
}

void LoginController::onCheckNameMsgHandler(const LoginProtocol::SC_CHECK_NAME& msg) {
    debugLog("SC_CHECK_NAME state=" + numberToText(msg.state()));
    if (msg.state() == 0) {
        // The window may have been closed while the check was under way. The cast of a null
        // pointer gives null, so the answer is then dropped.
        if (auto* screen = dynamic_cast<LoginCreateRoleScreen*>(ctx().game().ui().getOpenedUI(kCreateRoleView))) {
            screen->checkNameSuccess();
        }
        return;
    }
    // Every state other than 0 is shown as a name already taken.
    ctx().modules().get<Message>().show("名字已存在");
}

// J: the creation.
void LoginController::onCreateRoleHandler(const CreateRoleRecord& r) {
    LoginManager& l = login();
    LoginProtocol::CS_CREATE_PLAYER p;
    // A missing user id is sent as 0. The look of the role comes from the record, while the
    // recommended camp is the one stored with the last role list.
    p.set_user_id(l.getLoginUid().value_or(0));
    p.set_sign(l.getSessionCode());
    p.set_name(r.name);
    p.set_sex(r.sex);
    p.set_career(r.career);
    p.set_head(r.head);
    p.set_hair(r.hair);
    p.set_cloth(r.cloth);
    p.set_pants(r.pants);
    p.set_camp(r.camp);
    p.set_recommand_camp(l.getRecommendCamp());
    sendNetMsg(p);
    debugLog("CS_CREATE_PLAYER career=" + numberToText(r.career) + " sex=" + numberToText(r.sex) +
             " camp=" + numberToText(r.camp));
    report(Anchor::ReqCreateRole);
}

// Success goes straight on to entering the new role, without a fresh role list. The other known
// results show a toast and leave the creation window open for another try.
void LoginController::onCreateReturnMsgHandler(const LoginProtocol::SC_CREATE_PLAYER& msg) {
    debugLog("SC_CREATE_PLAYER result=" + numberToText(msg.result()) + " playerId=" + numberToText(msg.playerid()));
    Message& toast = ctx().modules().get<Message>();
    switch (msg.result()) {
    case 0:
        // Set before the entry is requested, because the world-loading window reads and clears
        // this flag when it opens, to choose a creation tip.
        login().setIsCreatePlayer(true);
        // The new role is not in the stored list yet, so fillOwnRole will later find no record for
        // it and set just its id.
        enterRole(msg.playerid());
        report(Anchor::CreateRoleSUC_ReqRoleLogin);
        SdkUser::roleReport(ReportRoleType::ROLE_CREATE_SUCCESS);
        toast.show("创建成功");
        break;
    case 1: toast.show("名字不超过6个字"); break;
    case 2: toast.show("名字已存在"); break;
    case 3: toast.show("角色已满"); break;
    case 4: toast.show("敏感词"); break;
    case 5: toast.show("特殊字符"); break;
    case 10: toast.show("用户验证失败"); break;
    case 11: toast.show("系统错误"); break;
    case 12: toast.show(LanguageUtil::getLanguage(74001)); break;
    case 13: toast.show(LanguageUtil::getLanguage(74002)); break;
    // A result not named above shows nothing.
    default: break;
    }
}

// K: the deletion; the next role list shows its result.
void LoginController::onDeleteRoleHandler(int64_t roleId) {
    LoginManager& l = login();
    LoginProtocol::CS_ACCOUNT_DELETE_PLAYER p;
    p.set_user_id(l.getLoginUid().value_or(0));
    p.set_session(l.getSessionCode());
    p.set_player_id(roleId);
    // The stored list is left alone here: the role stays in it until the server sends a new one.
    sendNetMsg(p);
    debugLog("CS_ACCOUNT_DELETE_PLAYER roleId=" + numberToText(roleId));
}

// L: the entry.
void LoginController::onReqPlayerEnterHandler(int64_t roleId) { enterRole(roleId); }

// The shared way in for a chosen role and one just created. It sends the request and remembers the
// role; windows and session change when the reply arrives.
void LoginController::enterRole(int64_t roleId) {
    LoginManager& l = login();
    LoginProtocol::CS_ACCOUNT_SELECT_PLAYER p;
    p.set_user_id(l.getLoginUid().value_or(0));
    p.set_session(l.getSessionCode());
    p.set_player_id(roleId);
    sendNetMsg(p);
    // The reply's handler takes the role from here. With two requests before a reply, the later
    // one counts.
    mEnteringRoleId = roleId;
    debugLog("CS_ACCOUNT_SELECT_PLAYER roleId=" + numberToText(roleId));
}

// The role service knows the entered role from its list record until the role's own data
// arrives; a reconnect's re-login names it.
void LoginController::fillOwnRole(int64_t roleId) {
    RoleBaseVo& vo = ctx().modules().get<RoleManager>().getRoleBaseVo();
    // The id is set before the list is looked at, so a re-login can name the role even when no
    // record is found for it.
    vo.setID(roleId);
    const auto& list = login().getPlayerList();
    if (!list) {
        return;
    }
    for (const pt::pt_login_player& p : *list) {
        if (p.player_id() == roleId) {
            vo.setName(p.nick());
            vo.setCareer(p.career());
            vo.setSex(p.sex());
            vo.setLevel(p.lvl());
            return;
        }
    }
}

void LoginController::onPlayerLoginResultMsgHandler(const LoginProtocol::SC_ACCOUNT_ENTER_GAME& msg) {
    debugLog("SC_ACCOUNT_ENTER_GAME result=" + numberToText(msg.result()) + " mode=" + modeText(mConnectType));
    // A refused entry shows the number and changes no window, so the player can choose again.
    if (msg.result() != 0) {
        ctx().modules().get<Message>().show("登陆失败：" + numberToText(msg.result()));
        return;
    }
    if (mConnectType == ConnectType::Login) {
        // Kept for a later drop: the re-login sends this code to have the session restored.
        login().setSessionCode(msg.session());
        if (mEnteringRoleId) {
            fillOwnRole(*mEnteringRoleId);
            // Used once, so that a later reply cannot fill in an old role.
            mEnteringRoleId.reset();
        }
        // The loading screen opens before the role windows close, so it already covers the screen
        // when they go.
        openView(kLoginLoadingView);
    }
    closeView(kSelectRoleView);
    closeView(kCreateRoleView);
}

// M: the kick.
void LoginController::onSysKickHandler(const SysProtocol::SC_SYS_KICK& msg) {
    debugLog("SC_SYS_KICK reason=" + numberToText(msg.reason()));
    // Recorded before the connection drops: the disconnect that follows then finds a reason set
    // and is ignored, so neither a second alert nor a reconnect run comes on top of this one.
    ctx().gameManager().setDisconnectReason(DisconnectReason::Kick);
    alert(msg.reason() == 1 ? "别处登录" : "未知原因");
}

// N: the drop.
void LoginController::onDisconnectMsg(const ConnectProtocol::SC_DISCONNECT& msg) {
    // The network's number is taken over as it is; one that has no case of its own below leads to
    // the default branch and so to a reconnect.
    onDisconnectedMsgHandler(static_cast<DisconnectReason>(msg.reason()));
}

void LoginController::onDisconnectedMsgHandler(DisconnectReason code) {
    mDisconnectCalls.push_back(code);
    AppContext& ctx = this->ctx();
    GameManager& gm = ctx.gameManager();
    debugLog("onDisconnectedMsgHandler code=" + numberToText(static_cast<int>(code)) +
             " run=" + numberToText(mIsReconnecting ? 1 : 0) +
             " reason=" + numberToText(static_cast<int>(gm.getDisconnectReason())));
    // Two kinds of drop are passed over: those during a run, where the timer already makes the
    // next attempt, and those after a reason has been recorded, such as a kick. Without this each
    // failed attempt would restart the run and its count.
    if (mIsReconnecting || gm.getDisconnectReason() != DisconnectReason::None) {
        return;
    }
    // Input may have been switched off when the link broke, and the player needs it to answer the
    // alerts below.
    ctx.game().input().setEnable(true);
    // Stored before the event goes out, so that a second drop reported meanwhile is passed over.
    gm.setDisconnectReason(code);
    dispatchGlobalEvent(Event::DIS_CONNECTED);
    switch (code) {
    case DisconnectReason::ServerClose:
        closeView(kReconnectView);
        alert("服务器已关闭");
        break;
    case DisconnectReason::Kick: alert("账号在别处登录"); break;
    default:
        // Any other loss is repaired without asking: the mode makes the next connection send a
        // re-login instead of an account login, and the window covers the game until then.
        mConnectType = ConnectType::Reconnect;
        openView(kReconnectView);
        startConnectRun();
        break;
    }
}

// O: the re-login reply.
void LoginController::onReconnectBackHandler(const LoginProtocol::SC_ACCOUNT_RELOGIN& msg) {
    debugLog("SC_ACCOUNT_RELOGIN result=" + numberToText(msg.result()));
    if (msg.result() == LoginConst::ReconnectBackType::Connect) {
        mConnectType = ConnectType::Reconnect;
        // A drop while the world was still loading: the restored session goes on entering it,
        // under its loading screen and with the entered role, not on an empty screen.
        const bool loading = isOpened(kLoginLoadingView);
        RoleManager& role = ctx().modules().get<RoleManager>();
        // Read before the clear below, which empties the role data that holds it.
        const int64_t roleId = role.getRoleBaseVo().getID();
        role.clear();
        dispatchGlobalEvent(Event::RECONNECTED);
        // This also takes down the world-loading window, which is why its state was noted
        // beforehand and it is opened again below.
        ctx().game().ui().destroyAllTopUI();
        if (loading) {
            debugLog("SC_ACCOUNT_RELOGIN during the world's loading: its screen again, roleId=" + numberToText(roleId));
            // The role data was cleared above, so the id, and what the list knows of the role, are
            // put back. Another drop during the loading can then name the role again.
            fillOwnRole(roleId);
            openView(kLoginLoadingView);
        }
    } else if (msg.result() == LoginConst::ReconnectBackType::ReLogin) {
        // The session cannot be restored, so the next connection has to be a full account login. A
        // result that is neither of the two changes nothing.
        mConnectType = ConnectType::Login;
        doBackLogin();
    }
}

// P: back to login; the connection and the game state stay as they are.
void LoginController::doBackLogin() {
    debugLog("doBackLogin sdk=" + numberToText(ctx().config().SDKLogin ? 1 : 0));
    // The attempts stop first, so that none connects while the login screen comes up.
    setIsReconnecting(false);
    mTotalReconnectTimes = 0;
    Timer& timer = ctx().game().timer();
    if (ctx().config().SDKLogin) {
        // Without a name, onOpenDetailViewHandler opens the SDK login window instead of the entry
        // window. The SDK is asked to switch accounts a little later.
        login().setUserName(std::nullopt);
        timer.delayCallback(
            kSdkSwitchDelay, [] { SdkUser::switchAccount(); }, this);
    }
    ctx().modules().get<LoginRoleSceneManager>().clearCommonScene();
    sendRestartEvent();
    // This method can run from the OK callback of an alert, so the windows are destroyed in the
    // next frame and not while one of them is still handling the press.
    timer.delayToNextFrame(
        [](LoginController& self, double) {
            // The order matters: onOpenDetailViewHandler does nothing while a role window or the
            // main window is open.
            self.ctx().game().ui().destroyAllTopUI();
            self.onOpenDetailViewHandler();
        },
        this);
}

void LoginController::sendRestartEvent() {
    debugLog("sendRestartEvent");
    // Cleared before the event, so that its listeners find no role of the session just left.
    ctx().modules().get<RoleManager>().clear();
    dispatchGlobalEvent(Event::GAME_RESTARTED);
}

// A failing host call is the error handler's: the way back to login goes on.
void LoginController::roleReportExitGame() {
    pcall([] { SdkUser::roleReport(ReportRoleType::EXIT_GAME); });
}

// Q: change of role: the same account and server log in again.
void LoginController::onRequestChangeRoleHandler() {
    debugLog("onRequestChangeRoleHandler");
    // The report comes first, while the connection is up and the role data is still filled;
    // sendRestartEvent clears that data.
    roleReportExitGame();
    ctx().game().network().disconnect();
    // Takes the state out of the old login, so a role list is not requested until the new account
    // login has succeeded.
    ctx().gameManager().setGameState(GameState::NO_CONNECT);
    sendRestartEvent();
    // Goes the same way as a start press, including its maintenance check, and so ends in a new
    // role list for the same account.
    onLoginAccountHandler();
    ctx().game().ui().destroyAllTopUI();
}

// Leaves the session but opens no login window: the two callers, the account change and the SDK's
// logout, clear the user name where needed and open theirs. The exit is reported before the role
// data is cleared.
void LoginController::backLoginState() {
    debugLog("backLoginState");
    roleReportExitGame();
    ctx().game().network().disconnect();
    ctx().gameManager().setGameState(GameState::NO_CONNECT);
    sendRestartEvent();
    ctx().game().ui().destroyAllTopUI();
}

// R: change of account.
void LoginController::onRequestChangeAccountHandler() {
    debugLog("onRequestChangeAccountHandler sdk=" + numberToText(ctx().config().SDKLogin ? 1 : 0));
    backLoginState();
    if (ctx().config().SDKLogin) {
        // Cleared before the window is chosen, so the SDK login window opens and not the entry
        // window with the old account. The switch in the SDK follows after a delay.
        login().setUserName(std::nullopt);
        onOpenDetailViewHandler();
        ctx().game().timer().delayCallback(
            kSdkSwitchDelay, [] { SdkUser::switchAccount(); }, this);
    } else {
        // Without an SDK the name is kept, and the login window opens directly with its music and
        // settings.
        openLoginView();
    }
}

// S: the world has started: the role screens' scene goes.
void LoginController::onGameStartedHandler() {
    debugLog("onGameStartedHandler");
    ctx().modules().get<LoginRoleSceneManager>().clearCommonScene();
}

// T: the entry screen, or the SDK login screen while no account is known.
void LoginController::onOpenDetailViewHandler() {
    // The event behind this can arrive late, for example from a web login that ends after the
    // player has moved on; an open role window or the main window must then not be covered.
    if (isOpened(kSelectRoleView) || isOpened(kCreateRoleView) || isOpened(kMainUIView)) {
        return;
    }
    closeView(kSwitchRoleLoadingView);
    Game& game = ctx().game();
    const std::optional<PlatformType> platform = game.getPlatformType();
    debugLog("onOpenDetailViewHandler model=" + game.getDeviceModel(), "deviceId=" + PlatformUtil::getDeviceID(),
             "os=" + game.getSystemVersion(),
             "platform=" + (platform ? numberToText(static_cast<int>(*platform)) : std::string("none")),
             "imei=" + game.getIMEIID());
    ctx().modules().get<Alert>().close();
    // The windows exclude each other. The entry window needs an account name when SDK login is on;
    // without SDK login it opens even if none is known.
    if (ctx().config().SDKLogin && !hasName(login().getUserName())) {
        openView(kPhoneRegisterView);
    } else {
        closeView(kPhoneRegisterView);
        openView(kDetailView);
    }
}

// U: the SDK's busy indicator.
void LoginController::onSDKLoginOpenChrysanthemum() {
    debugLog("onSDKLoginOpenChrysanthemum");
    // The reconnect window also serves as the SDK's busy sign, so closing it for one purpose
    // closes it for the other.
    openView(kReconnectView);
}

void LoginController::onSDKLoginCloseChrysanthemum() {
    debugLog("onSDKLoginCloseChrysanthemum");
    closeView(kReconnectView);
}

// The SDK login succeeded: the account backend's login follows, behind the reconnect window.
// Its replies are owned by the bridges' state, as the SDK's callbacks are.
void LoginController::onSdkLoginSuccessHandler() {
    openView(kReconnectView);
    // Set before the event, so that its listeners can tell that a login is under way. endWebLogin
    // clears it after either reply and closes the window opened above.
    login().setIsLoginSdking(true);
    dispatchGlobalEvent(Event::OPEN_LOGIN_DETAIL_VIEW);
    // The replies are free functions bound to the bridge state's lifetime, so they do not need
    // this controller to be there when they arrive.
    LifetimeToken owner = SdkBridge::state().lifetimeToken();
    WebUtil::sendLoginRequest(WebUtil::TextCallback(&onWebLoginReply, owner),
                              WebUtil::TextCallback(&onWebLoginFailure, owner));
}

// The SDK switched or logged the account out.
void LoginController::onSdkBackToLoginHandler() {
    // The exit report runs under the protected call there: a failing host call is reported
    // and the way back to login goes on.
    backLoginState();
    // The name goes before the window is chosen, as a known one would lead to the entry window.
    // backLoginState has already destroyed the windows that would make the next call return early.
    login().setUserName(std::nullopt);
    onOpenDetailViewHandler();
}
