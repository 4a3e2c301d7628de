/*
 * Reacts to connection, lifecycle and update events that belong to no single feature, and watches
 * for a silent server. Pings keep a watchdog timer running; if it runs out, the login controller
 * is told of a time-out. Going to the background swaps that watchdog for a second timer, which
 * asks for an account change unless the app returns first. Both timers live in handles held by the
 * controller, and resetting a handle is how a wait is called off. Hot update notices and changed
 * asset versions meet in one restart prompt.
 */
#include "GameController.h"

#include "engine/scene/Viewport.h"

#include <charconv>
#include <vector>

#include "core/global/Game.h"
#include "ConnectProtocol.pb.h"
#include "SysProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/ModulesDefine.h"
#include "game/sdk/SdkUser.h"
#include "core/ui/UI.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/debug/view/ScriptErrorView.h"
#include "game/debug/DebugEvents.h"
#include "game/event/Event.h"
#include "game/login/LoginEvents.h"
#include "game/login/LoginController.h"
#include "game/message/Message.h"
#include "game/tip/Alert.h"

GameController::GameController(AppContext& ctx) : Controller(ctx) {}

GameController::~GameController() = default;

void GameController::listNotification() {
    addGlobalEventHandler<&GameController::onConnectHandler>(Event::CONNECT);
    addGlobalEventHandler<&GameController::onScriptErrorHandler>(Event::SCRIPT_ERROR);
    addGlobalEventHandler<&GameController::onChangeResolutionHandler>(Event::REQUEST_CHANGE_RESOLUTION);
    addGlobalEventHandler<&GameController::onEnterBackgroundHandler>(Event::APP_ENTER_BACKGROUND);
    addGlobalEventHandler<&GameController::onLeaveBackgroundHandler>(Event::APP_LEAVE_BACKGROUND);
    addGlobalEventHandler<&GameController::onAssetsVersionHandler>(Event::GET_ASSETS_VERSION_SUCCESS);
    addGlobalEventHandler<&GameController::onChangeAccountHandler>(Event::REQUEST_CHANGE_ACCOUNT);
}

// Handlers that take no argument need their message type named here; for the others it follows
// from the parameter.
void GameController::registerMsgHandler() {
    addMsgListener<ConnectProtocol::SC_CONNECT, &GameController::onConnectMsgHandler>();
    addMsgListener<&GameController::onSysDateMsgHandler>();
    addMsgListener<&GameController::onSysPingMsgHandler>();
    addMsgListener<SysProtocol::SC_TCP_NODELAY_NORMAL, &GameController::onTcpNodelayMsgHandler>();
    addMsgListener<&GameController::onSysErrorMsgHandler>();
    addMsgListener<SysProtocol::SC_HOT_UPDATE_NOTIFI, &GameController::onHotUpdateMsgHandler>();
}

// The watchdog is stopped and not restarted: after a new connection, the count begins with the
// first ping.
void GameController::onConnectMsgHandler() { stopDisconnectWatchdog(); }

// Server time is also refreshed by pings; the opening and merge dates are set in this handler.
void GameController::onSysDateMsgHandler(const SysProtocol::SC_SYS_DATE& msg) {
    GameManager& gm = ctx().gameManager();
    gm.setServerTime(msg.time());
    gm.setOpenServerTime(msg.opendate());
    gm.setMergeServerTime(msg.mergedate());
}

// Fifteen seconds without a ping reply, in the foreground, count as a lost connection.
void GameController::onSysPingMsgHandler(const SysProtocol::SC_SYS_PING& msg) {
    AppContext& ctx = this->ctx();
    ctx.gameManager().setServerTime(msg.time());
    // The time above is taken even in the background, but no watchdog is left running there. The
    // first ping handled after the return makes a new one.
    if (ctx.gameManager().getAppIsBackground()) {
        stopDisconnectWatchdog();
        return;
    }
    // A ping comes every few seconds: the running watchdog starts its count again rather than
    // a new one being made each time.
    Timer& timer = ctx.game().timer();
    // The handle is tested first because an empty one has no timer to restart. If the restart is
    // refused, a new timer takes the old one's place.
    if (!mDisconnectWatchdog || !timer.restartTimer(mDisconnectWatchdog.id())) {
        mDisconnectWatchdog =
            TimerHandle(timer, timer.delayCallback(kWatchdogDelay, &GameController::onDisconnectWatchdog, this));
    }
}

// The language text of the id with {0}, {1}, ... filled by the parameters in order. The text
// is markup; the parameters come from the server (player names among them) and show as sent.
void GameController::onSysErrorMsgHandler(const SysProtocol::SC_SYS_ERROR& msg) {
    // Has to be filled completely before the views below are made, since a growing vector may move
    // its strings, and must live until the language text is built.
    std::vector<std::string> escaped;
    escaped.reserve(static_cast<size_t>(msg.params_size()));
    for (const std::string& p : msg.params()) {
        escaped.push_back(HtmlUtil::escape(p));
    }
    // The arguments view the escaped texts.
    std::vector<ExtendString::SubstituteArg> params(escaped.begin(), escaped.end());
    std::string text = LanguageUtil::getLanguageArgs(msg.lang_id(), params);
    ctx().modules().get<Message>().show(text);
}

void GameController::onHotUpdateMsgHandler() { forceRestart(); }

void GameController::onConnectHandler() { stopDisconnectWatchdog(); }

void GameController::onScriptErrorHandler(const std::string& report) {
    UI& ui = ctx().game().ui();
    // One error view at a time: while it is open, later reports are not shown, so the first error
    // stays readable.
    if (ui.isOpened(ScriptErrorView::kModuleName)) {
        return;
    }
    ui.open<ScriptErrorView>(ScriptErrorView::Args{report});
}

// Both words must be whole numbers from 1 to kMaxResolution. "1280" and "720" give 1280 by 720,
// while an empty word, "+720", " 720", "720p" and "0" are refused, and one bad word refuses the
// pair.
std::optional<engine::Size> GameController::readResolution(const ResolutionRecord& record) {
    auto whole = [](const std::string& word) -> std::optional<int> {
        int v = 0;
        const char* end = word.data() + word.size();
        auto [at, ec] = std::from_chars(word.data(), end, v);
        // from_chars stops at the first character it cannot use and still reports success, so the
        // end check is what rejects "720p". A number too large for int comes back as an error
        // code.
        if (ec != std::errc() || at != end || v < 1 || v > kMaxResolution) {
            return std::nullopt;
        }
        return v;
    };
    std::optional<int> w = whole(record.width);
    std::optional<int> h = whole(record.height);
    if (!w || !h) {
        return std::nullopt;
    }
    return engine::Size{double(*w), double(*h)};
}

void GameController::onChangeResolutionHandler(const ResolutionRecord& record) {
    std::optional<engine::Size> size = readResolution(record);
    if (!size) {
        log_warn("render resolution ignored, not two whole numbers from 1 to " + numberToText(kMaxResolution) + ":",
                 record.width, record.height);
        return;
    }
    Game& game = ctx().game();
    // A request equal to the screen size clears the explicit render resolution instead of storing
    // the same numbers.
    if (*size == game.getScreenSize()) {
        game.getViewport()->setRenderResolution(std::nullopt);
    } else {
        game.getViewport()->setRenderResolution(size);
    }
}

void GameController::onEnterBackgroundHandler() {
    AppContext& ctx = this->ctx();
    // The background mark is set before the watchdog stops, and it is what keeps a later ping from
    // starting the watchdog again.
    ctx.gameManager().setAppEnterBackground();
    stopDisconnectWatchdog();
    Timer& timer = ctx.game().timer();
    // Entering the background again replaces the handle, so the wait starts afresh with the newest
    // timer.
    mReturnToLoginTimer =
        TimerHandle(timer, timer.delayCallback(kBackgroundDelay, &GameController::onReturnToLoginTimer, this));
}

void GameController::onLeaveBackgroundHandler() {
    // Calls off the pending return to login. The watchdog is not started here; that is left to the
    // next ping.
    mReturnToLoginTimer.reset();
    ctx().gameManager().setAppLeaveBackground();
}

void GameController::onAssetsVersionHandler(const AssetsVersionRecord& record) {
    if (record.oldVersion != record.newVersion) {
        forceRestart();
    }
}

void GameController::onChangeAccountHandler() { stopDisconnectWatchdog(); }

void GameController::stopDisconnectWatchdog() { mDisconnectWatchdog.reset(); }

void GameController::onDisconnectWatchdog() {
    // Cleared before the call: if handling the disconnect led to a new watchdog, a reset
    // afterwards would wipe it out.
    mDisconnectWatchdog.reset();
    ctx().modules().get<LoginController>().onDisconnectedMsgHandler(DisconnectReason::TimeOut);
}

void GameController::onReturnToLoginTimer() {
    mReturnToLoginTimer.reset();
    // This controller listens to the same event, so the request also comes back to
    // onChangeAccountHandler and stops the watchdog.
    dispatchGlobalEvent(Event::REQUEST_CHANGE_ACCOUNT);
}

void GameController::forceRestart() {
    AlertData data;
    data.style = 1;
    data.type = 1;
    data.showCheckbox = false;
    data.hideClose = true;
    data.content = kForceUpdateText;
    data.sender = this;
    // The callback holds a plain pointer to this controller, which must therefore still exist when
    // the player presses OK.
    data.okCallback = [this] { onForceRestartOk(); };
    ctx().modules().get<Alert>().show(std::move(data));
}

void GameController::onForceRestartOk() {
    // The restart goes through the SDK, so without the SDK login pressing OK does nothing more
    // here. That is the case on desktop with --dev-login, where start-up turns SDKLogin off.
    if (ctx().config().SDKLogin) {
        SdkUser::restartApplication();
    }
}
