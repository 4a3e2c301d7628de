/*
 * Runs the login screen that shows the chosen server and starts the login. Each activation picks a
 * server from the user's stored values, a web recommendation or the local list, and
 * onRefreshServerHandler matches the choice against the catalogue in LoginManager. Web replies
 * always go into LoginManager first and touch the widgets only if the view still exists and is
 * active. One mark blocks the start button while a request made on activation is pending, and an
 * activation counter keeps late replies from acting on a reopened screen. Opening the server
 * selection waits for three separate replies when web lists are in use.
 */
#include "game/login/view/LoginDetailView.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/common/UserStorage.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/JsonValue.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/PlatformUtil.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/debug/model/DebugManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/event/Event.h"
#include "game/login/LoginEvents.h"
#include "game/login/model/LoginManager.h"
#include "game/login/view/LoginVersionText.h"
#include "game/loginStatics/LoginStaticsEvents.h"
#include "game/scene/URLManager.h"
#include "game/sdk/SdkUser.h"
#include "game/tip/Alert.h"
#include "game/web/LoginStaticsConst.h"
#include "game/web/WebUtil.h"

namespace Anchor = LoginStaticsConst::AnchorType;

// The tries of one request; a retry keeps its record.
struct LoginDetailView::Tries {
    // Counts the retries, not the sends: the first send runs with 0, so a limit of 3 would allow
    // four requests (0, 1, 2, 3). Only the recommendation request made on activation fills in and
    // reads activation; the three preload requests leave it at 0.
    int count = 0;
    uint64_t activation = 0;
};

namespace {

constexpr const char* kReconnectView = "ReconnectView";

template <class... A>
void debugLog(const A&... values) {
    DebugManager::log(app(), DebugManager::DebugLogType::Login, values...);
}

void report(const LoginAnchor& anchor) { app().globalEvents().dispatchEvent(Event::SEND_LOGIN_STATICS, anchor); }

// A stored value counts when it is there and not empty.
std::optional<std::string> stored(const std::string& key) {
    std::optional<std::string> v = app().game().userStorage().getValueStr(key);
    return v && !v->empty() ? v : std::nullopt;
}

// The store holds text, so the value is wrapped in a JSON string and JsonValue::integer does the
// conversion. A missing or empty entry gives no id without reaching the conversion.
std::optional<int64_t> storedId(const std::string& key) {
    std::optional<std::string> v = stored(key);
    return v ? JsonValue::integer(nlohmann::json(*v)) : std::nullopt;
}

// The reply callbacks change the login data: they live as long as it does.
WebUtil::TextCallback onModel(std::function<void(const std::string&)> f) {
    // The token is the LoginManager's, not the view's, so a callback may still run after the view
    // is destroyed. Any lambda passed in that captures the view must therefore check the view's
    // own token before using it.
    return WebUtil::TextCallback(std::move(f), service<LoginManager>().lifetimeToken());
}

// Used for log text only: a missing id becomes an empty string, so the log line can be built
// without a check.
std::string loginDetailViewIdText(std::optional<int64_t> id) { return id ? numberToText(*id) : std::string(); }

} // namespace

// Looks up every widget once, so the other methods can use the members without searching again. It
// has to run before bindAllEvents and active, which use these members unchecked.
void LoginDetailView::configUI() {
    View::configUI();
    mBtnStart = getWidget("btnStart");
    mImgStart = getWidget("imgStart");
    mBtnSelectServer = getWidget("btnSelectServer");
    mBtnSelectServer->setParam("scale_disabled", int64_t(1));
    mLabServerName = getWidget<engine::Label>("labServerName");
    mServerStateIcon = getWidget<engine::Picture>("serverStateIcon");
    mBtnInfo = getWidget("btnInfo");
    mBtnNotice = getWidget("btnNotice");
    mBtnClean = getWidget("btnClean");
    mImgNormalBg = getWidget<engine::Picture>("imgNormalBg");
    mImgNormalBg->loadTexture(URLManager::getSceneLoadingURL("loading"));
    mBgArea = getWidget("bgArea");
    auto mid = getWidget("mid");
    mLab2 = mid->seek<engine::Label>("lab2");
    mLab3 = mid->seek<engine::Label>("lab3");
    // The labels are searched below mid and not through getWidget, so their presence is checked
    // here, before setVersionAndPackTime writes to them.
    GAME_ASSERT(mLab2 && mLab3, "the widget is nil! lab2, lab3");
    for (size_t i = 0; i < mImgBgList.size(); ++i) {
        // Layer names count from 1 and the array from 0: index 0 holds imgBg1.
        // onTimerCallBackHandler relies on this order, pairing layer i with target i.
        const std::string name = "imgBg" + std::to_string(i + 1);
        mImgBgList[i] = mBgArea->seekByName(name);
        GAME_ASSERT(mImgBgList[i] != nullptr, "the widget is nil! " + name);
    }
}

void LoginDetailView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&LoginDetailView::onClickStartBtnHandler>(mBtnStart, engine::WidgetEvents::Clicked);
    bindEvent<&LoginDetailView::onClickSelecetServerBtnHandler>(mBtnSelectServer, engine::WidgetEvents::Clicked);
    bindEvent<&LoginDetailView::onClickInfoBtnHandler>(mBtnInfo, engine::WidgetEvents::Clicked);
    bindEvent<&LoginDetailView::onClickNoticeBtnHandler>(mBtnNotice, engine::WidgetEvents::Clicked);
    bindEvent<&LoginDetailView::onClickCleanBtnHandler>(mBtnClean, engine::WidgetEvents::Clicked);
}

void LoginDetailView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    // A choice made elsewhere reaches this screen only as an event; the handler then reads the new
    // id from LoginManager, so the event needs no data.
    addGlobalEventHandler<&LoginDetailView::onRefreshServerHandler>(Event::SERVER_SELECTED);
}

void LoginDetailView::showReconnectView() {
    // The mark does two jobs: it makes onClickStartBtnHandler ignore clicks, and it records that
    // the indicator was opened from here, which closeReconnectView requires before closing it.
    mIsWebRequestIng = true;
    app().game().ui().open(kReconnectView);
}

// Only while this screen's request holds the mark: the indicator may belong to another part
// of the login by now.
void LoginDetailView::closeReconnectView() {
    if (!mIsWebRequestIng) {
        return;
    }
    mIsWebRequestIng = false;
    app().game().ui().close(kReconnectView);
}

// Static: the view may be gone, so nothing of it is read before the token says it lives.
bool LoginDetailView::isLive(const LoginDetailView* view, const LifetimeToken& self, uint64_t activation) {
    if (self.expired()) {
        return false;
    }
    // Being active is not enough, because the same view can be closed and opened again. A request
    // sent in activation 4 whose reply arrives in activation 5 finds the view active, but 5 != 4
    // and the reply leaves the widgets alone.
    return view->isActived() && view->mActivation == activation;
}

// Changes only what is displayed; the chosen id lives in LoginManager, and callers set it
// separately.
void LoginDetailView::showServer(const std::string& name, const std::string& stateIcon) {
    mLabServerName->setText(name);
    mServerStateIcon->loadTexture(stateIcon);
}

// Takes one of three ways to a server: complete stored data is shown at once, otherwise the web
// recommendation is requested if web lists are configured, otherwise the stored id or the first
// local server is used. The rest sets up the version text, the start effect and the background,
// whichever way was taken.
void LoginDetailView::active(const ViewArgs& args) {
    View::active(args);
    // Must come before any request below, since each one copies this number to recognise its own
    // activation; replies to earlier activations stop matching from here on.
    ++mActivation;
    AppContext& ctx = app();
    LoginManager& l = service<LoginManager>();
    // The user name is part of every key, so each account on the device has its own last server.
    // Without a user name the keys end in the underscore.
    const std::string user = l.getUserName().value_or("");
    const std::optional<std::string> name = stored("serverName_" + user);
    const std::optional<int64_t> id = storedId("serverId_" + user);
    const std::optional<int64_t> group = storedId("serverGroup_" + user);
    // Address and port are only tested for presence here. If any one of the five entries is
    // missing, the stored name is not shown and another way to a server is taken.
    const bool all = id && name && group && stored("serverIP_" + user) && stored("serverPort_" + user);
    // Replies of an earlier activation can no longer clear the mark, as isLive rejects them, so it
    // has to start cleared or the start button could stay blocked.
    mIsWebRequestIng = false;

    if (all) {
        // Start reaches the stored server through the catalogue. Without the SDK login its
        // group's list is asked for only when the catalogue lacks it (a new run of a build that
        // asks the web lists): else start would try an unknown server until it gave up.
        const bool unknown = ctx.config().ReqWebServerList && !l.getServerInfoById(*id);
        if (ctx.config().SDKLogin || unknown) {
            const std::string g = numberToText(*group);
            debugLog("SDK登陆后--请求【" + g + "】服务器列表 ");
            showReconnectView();
            const LifetimeToken self = lifetimeToken();
            // Copied into a local so that the lambdas capture the number itself; reading
            // mActivation when the reply arrives would always compare it with itself.
            const uint64_t activation = mActivation;
            l.requestCertainGroupServerList(*group,
                                            LoginManager::ServerListCallback(
                                                [this, self, activation, g](const LoginManager::ServerList&) {
                                                    if (isLive(this, self, activation)) {
                                                        onRefreshServerHandler();
                                                        closeReconnectView();
                                                    }
                                                    debugLog("SDK登陆后--返回【" + g + "】服务器列表 ");
                                                },
                                                l.lifetimeToken()),
                                            LoginManager::FailureCallback(
                                                [this, self, activation, g] {
                                                    // Without this the mark would stay and start would be ignored for
                                                    // good.
                                                    if (isLive(this, self, activation)) {
                                                        closeReconnectView();
                                                    }
                                                    debugLog("SDK登陆后--【" + g + "】服务器列表未能取得 ");
                                                },
                                                l.lifetimeToken()));
        }
        // The stored choice is shown and set without waiting for the list. When the list arrives,
        // onRefreshServerHandler looks up this id and replaces the stored text with the
        // catalogue's name and state, or moves to another server if the id is not in it.
        showServer(*name, kStoredStateIcon);
        l.setServerID(*id);
    } else if (ctx.config().ReqWebServerList) {
        reqRecentLoginSrv();
    } else {
        if (id) {
            l.setServerID(*id);
        } else {
            const LoginManager::ServerList& local = l.getLocalServerList();
            // An empty local list leaves no server id at all; calling front() on it would be
            // undefined, hence the test. The refresh below then tries getAdjustServerID.
            l.setServerID(local.empty() ? std::nullopt : std::optional(local.front()->getServerId()));
        }
        onRefreshServerHandler();
    }

    setVersionAndPackTime();
    // Activation can come again without a deactivation in between, so the previous effect is
    // disposed of before mEffect is overwritten.
    stopEffect();
    mEffect = ctx.modules().get<UIEffectManager>().play(kStartEffect, mImgStart);
    const engine::Size size = mImgStart->getSize();
    // Places the effect near the middle of the start image, offset by 2 and 5 units: an image of
    // 200 by 60 gives (98, 25).
    mEffect->setPosition({size.width / 2 - 2, size.height / 2 - 5});
    if (PlatformUtil::isAndroid()) {
        // Assigning a new timer over a running one would lose the handle needed to kill the old
        // one, which would then go on ticking.
        stopTimer();
        mTimer = setTimer(kBgStep, [this] { onTimerCallBackHandler(true); });
        // The first timer tick comes only after kBgStep. Until then this call makes sure that no
        // glide left from before moves the layers.
        onTimerCallBackHandler(false);
        mBgArea->setVisible(true);
        mImgNormalBg->setVisible(false);
    } else {
        mBgArea->setVisible(false);
        mImgNormalBg->setVisible(true);
    }
}

// Each layer glides toward the latest tilt; the step without tweening only stops the glide.
void LoginDetailView::onTimerCallBackHandler(bool tween) {
    const auto targets = LoginBgMotion::currentTargets();
    for (size_t i = 0; i < mImgBgList.size(); ++i) {
        // An unfinished glide is dropped first, otherwise two tweens would pull the same layer
        // toward different targets.
        TweenLite::killTweenOf(mImgBgList[i]);
        if (tween) {
            TweenOptions to;
            to.x = targets[i].x;
            to.y = targets[i].y;
            // The glide lasts exactly one timer interval, so it ends about when the next tick sets
            // a new target and the movement looks continuous. Changing one duration alone would
            // cause pauses or cut glides.
            TweenLite::to(mImgBgList[i], kBgStep, to);
        }
    }
}

void LoginDetailView::stopTimer() {
    if (mTimer) {
        killTimer(*mTimer);
        // Emptying the handle makes a second call harmless, which matters because both active and
        // deactive call this method.
        mTimer.reset();
    }
}

bool LoginDetailView::deactive() {
    // The timer callback uses the view and its layers, so it is stopped before the base class
    // deactivates the view.
    stopTimer();
    stopEffect();
    return View::deactive();
}

void LoginDetailView::stopEffect() { UIEffectManager::disposeIfLive(mEffect); }

void LoginDetailView::reqRecentLoginSrv() {
    // One record serves the first send and all retries, so a retry keeps the activation of the
    // original request. The indicator is opened here and not in sendRecentLoginSrv, so retries run
    // without opening it again.
    auto tries = std::make_shared<Tries>(Tries{0, mActivation});
    showReconnectView();
    sendRecentLoginSrv(tries);
}

void LoginDetailView::sendRecentLoginSrv(const std::shared_ptr<Tries>& tries) {
    debugLog("请求推荐服信息  第" + numberToText(int64_t{tries->count}) + "次");
    const LifetimeToken self = lifetimeToken();
    const uint64_t activation = tries->activation;
    WebUtil::sendRecommendSrvSingleRequest(
        service<LoginManager>().getUserName().value_or(""), 0, onModel([this, self, activation](const std::string& text) {
            // Closing comes before the reply is examined, so a refused reply or an empty list also
            // releases the start button. After an earlier failed try the mark is already off and
            // the call does nothing.
            if (isLive(this, self, activation)) {
                closeReconnectView();
            }
            debugLog("successCallback: ", text);
            WebReply reply = WebUtil::readReply(text);
            // A reply that arrives but is not ok ends the request; only the failure callback
            // retries.
            if (!reply.ok) {
                return;
            }
            LoginManager& l = service<LoginManager>();
            l.parseRecommendServerList(reply.data);
            const LoginManager::ServerList& list = l.getRecommendServerList().value();
            debugLog("推荐服信息返回   列表中的推荐服数量：" + numberToText(static_cast<int64_t>(list.size())));
            if (list.empty()) {
                // Nothing to choose: the current choice and what is shown stay.
                debugLog("推荐服信息返回 列表为空，保留当前服务器");
                return;
            }
            const LoginManager::ServerRef first = list.front();
            // The first recommended server becomes the choice even if the screen has closed
            // meanwhile, since the id belongs to LoginManager. Only the display below depends on
            // the view being live.
            l.setServerID(first->getServerId());
            if (isLive(this, self, activation)) {
                showServer(first->getServerName(), first->getShowStatus());
            }
            debugLog("推荐服信息返回 服务器名：" + first->getServerName() + " 服务器id：" +
                     numberToText(first->getServerId()) + " 服务器ip：" + first->getDomain() + " 服务器端口：" +
                     numberToText(first->getClientPort()));
            report(Anchor::RespServerList_1);
        }),
        onModel([this, self, activation, tries](const std::string&) {
            if (isLive(this, self, activation)) {
                closeReconnectView();
            }
            debugLog("failCallback");
            // With a limit of 3, failures at counts 0, 1 and 2 each send again and the failure at
            // 3 ends it.
            if (tries->count < kMaxRetries) {
                ++tries->count;
                // Only the view's existence matters here, not whether it is active: a retry calls
                // a member function, and its reply is useful to LoginManager even while the screen
                // is closed.
                if (!self.expired()) {
                    sendRecentLoginSrv(tries);
                }
            }
        }));
    // Sits in the send method, so each retry is reported as a request of its own.
    report(Anchor::ReqServerList_1);
}

// Shows the server that LoginManager holds, after a global event, after a group list arrives and
// directly from active. It may also change the choice: if id 7 is set but unknown to the
// catalogue, the id from getAdjustServerID replaces it.
void LoginDetailView::onRefreshServerHandler() {
    // Global events can arrive while the screen is not active; neither the choice nor the widgets
    // may change then.
    if (!isActived()) {
        return;
    }
    LoginManager& l = service<LoginManager>();
    std::optional<int64_t> id = l.getServerID();
    const ServerInfoVo* vo = id ? l.getServerInfoById(*id) : nullptr;
    if (!vo) {
        id = l.getAdjustServerID();
        // Written back even when there is no adjusted id, so LoginManager does not keep an id that
        // the catalogue cannot resolve.
        l.setServerID(id);
        vo = id ? l.getServerInfoById(*id) : nullptr;
    }
    const std::string name = vo ? vo->getServerName() : std::string();
    debugLog("onRefreshServerHandler: " + loginDetailViewIdText(id) + "  " + name);
    // With no matching entry the name is cleared and the unknown icon is shown, so the previous
    // server's data does not linger.
    showServer(name, vo ? vo->getShowStatus() : std::string(kUnknownStateIcon));
}

void LoginDetailView::onClickStartBtnHandler() {
    // While the mark is set the server may still change with the pending reply, so clicks are
    // dropped and not queued; the player has to press again.
    if (mIsWebRequestIng) {
        return;
    }
    app().game().audio().playEffect(URLManager::getAudioURL(std::string_view("ui_login")), 1, 1);
    app().globalEvents().dispatchEvent(Event::LOGIN_ACCOUNT_ADD);
}

void LoginDetailView::onClickSelecetServerBtnHandler() {
    // The flags are cleared before anything is sent, so results of an earlier click do not count
    // toward this one. Without web lists there is nothing to wait for and the selection opens at
    // once.
    hasSrvGroupInfo = false;
    hasPlaySrvInfo = false;
    hasRecommendList = false;
    if (!app().config().ReqWebServerList) {
        app().globalEvents().dispatchEvent(Event::OPEN_LOGIN_SELECT_SERVER_VIEW);
        return;
    }
    requestAllGroupSrv();
    requestPlayerSrvList();
    requestRecommendList();
}

// Called after each of the three successes, in whatever order they arrive. If groups and
// recommendations come first, both calls do nothing, and the player list's reply opens the
// selection. A request that ends without success leaves its flag false, and the selection stays
// closed.
void LoginDetailView::checkPreloadDone() {
    if (hasSrvGroupInfo && hasPlaySrvInfo && hasRecommendList) {
        app().globalEvents().dispatchEvent(Event::OPEN_LOGIN_SELECT_SERVER_VIEW);
    }
}

void LoginDetailView::requestAllGroupSrv() { sendAllGroupSrv(std::make_shared<Tries>()); }
void LoginDetailView::requestPlayerSrvList() { sendPlayerSrvList(std::make_shared<Tries>()); }
void LoginDetailView::requestRecommendList() { sendRecommendList(std::make_shared<Tries>()); }

void LoginDetailView::sendAllGroupSrv(const std::shared_ptr<Tries>& tries) {
    debugLog("请求服务器组  第" + numberToText(int64_t{tries->count}) + "次");
    const LifetimeToken self = lifetimeToken();
    WebUtil::sendServerListRequest("all_groups", "", onModel([this, self](const std::string& text) {
                                       debugLog("requestAllGroupSrv successCallback: ", text);
                                       WebReply reply = WebUtil::readReply(text);
                                       if (!reply.ok) {
                                           return;
                                       }
                                       LoginManager& l = service<LoginManager>();
                                       // Parsing comes before the flag, because setting the last
                                       // flag opens the selection view immediately and the data
                                       // must be in LoginManager by then.
                                       l.parseWebServerListGroup(reply.data);
                                       debugLog("服务器组列表返回 " +
                                                numberToText(static_cast<int64_t>(l.getServerGroupList()->size())));
                                       report(Anchor::RespServerList_2);
                                       // The token is tested first, since isActived() may not be
                                       // called on a destroyed view. The parsed groups are kept in
                                       // either case.
                                       if (!self.expired() && isActived()) {
                                           hasSrvGroupInfo = true;
                                           checkPreloadDone();
                                       }
                                   }),
                                   onModel([this, self, tries](const std::string&) {
                                       // Once the view is destroyed the retries stop, because the
                                       // next send would be a call on it.
                                       if (tries->count < kMaxRetries && !self.expired()) {
                                           ++tries->count;
                                           sendAllGroupSrv(tries);
                                       }
                                   }));
    report(Anchor::ReqServerList_2);
}

// Follows the same pattern as sendAllGroupSrv and uses the same two report anchors, so a single
// click reports ReqServerList_2 at least twice.
void LoginDetailView::sendPlayerSrvList(const std::shared_ptr<Tries>& tries) {
    debugLog("请求已经有角色的服务器列表  第" + numberToText(int64_t{tries->count}) + "次");
    const LifetimeToken self = lifetimeToken();
    WebUtil::sendServerListRequest("player_info", "", onModel([this, self](const std::string& text) {
                                       debugLog("requestPlayerSrvList successCallback: ", text);
                                       WebReply reply = WebUtil::readReply(text);
                                       // A refused reply is not retried and leaves hasPlaySrvInfo
                                       // false.
                                       if (!reply.ok) {
                                           return;
                                       }
                                       service<LoginManager>().parsePlayerServerList(reply.data);
                                       report(Anchor::RespServerList_2);
                                       if (!self.expired() && isActived()) {
                                           hasPlaySrvInfo = true;
                                           checkPreloadDone();
                                       }
                                   }),
                                   onModel([this, self, tries](const std::string&) {
                                       if (tries->count < kMaxRetries && !self.expired()) {
                                           ++tries->count;
                                           sendPlayerSrvList(tries);
                                       }
                                   }));
    report(Anchor::ReqServerList_2);
}

// Fills the same recommended list as sendRecentLoginSrv, but leaves the chosen server alone and
// sends no report. It is the third condition of checkPreloadDone.
void LoginDetailView::sendRecommendList(const std::shared_ptr<Tries>& tries) {
    debugLog("请求推荐的服务器列表  第" + numberToText(int64_t{tries->count}) + "次");
    const LifetimeToken self = lifetimeToken();
    WebUtil::sendServerListRequest("recommend_srv_list", "", onModel([this, self](const std::string& text) {
                                       debugLog("requestRecommendList successCallback: ", text);
                                       WebReply reply = WebUtil::readReply(text);
                                       if (!reply.ok) {
                                           return;
                                       }
                                       LoginManager& l = service<LoginManager>();
                                       l.parseRecommendServerList(reply.data);
                                       debugLog("推荐的服务器列表返回 " +
                                                numberToText(static_cast<int64_t>(l.getRecommendServerList()->size())));
                                       if (!self.expired() && isActived()) {
                                           hasRecommendList = true;
                                           checkPreloadDone();
                                       }
                                   }),
                                   onModel([this, self, tries](const std::string&) {
                                       if (tries->count < kMaxRetries && !self.expired()) {
                                           ++tries->count;
                                           sendRecommendList(tries);
                                       }
                                   }));
}

void LoginDetailView::onClickInfoBtnHandler() { app().globalEvents().dispatchEvent(Event::REQUEST_CHANGE_ACCOUNT); }

void LoginDetailView::onClickNoticeBtnHandler() { app().globalEvents().dispatchEvent(Event::OPEN_LOGIN_NOTICE_VIEW); }

// Only asks: nothing is deleted until the player confirms and the alert runs yesCallback.
void LoginDetailView::onClickCleanBtnHandler() {
    AlertData data;
    data.style = 3;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(243);
    data.yesLabel = LanguageUtil::getLanguage(244);
    data.noLabel = LanguageUtil::getLanguage(245);
    data.sender = this;
    data.yesCallback = [this] { clearLocalData(); };
    app().modules().get<Alert>().show(std::move(data));
}

// The store lets go of its file before the folder is emptied and starts empty afterwards, so
// a build that does not restart writes into a new file, not into removed ones.
void LoginDetailView::clearLocalData() {
    AppContext& ctx = app();
    UserStorage& store = ctx.game().userStorage();
    store.closeUserDefault();
    std::string error;
    // A failed clean-up is logged and does not stop the sequence. The store was closed above, so
    // it has to be opened again whatever the result.
    if (!ctx.engine().files().clearWritableDir(PlatformUtil::getWriteableDir(), error)) {
        log_error(error);
    }
    store.initUserDefault();
    // The restart comes last, after the store is usable again, because the call may return on
    // builds that do not restart.
    SdkUser::restartApplication();
}

void LoginDetailView::setVersionAndPackTime() {
    // Joins four language entries into one line with four spaces between neighbours; the label
    // below joins the resource and engine versions in the same way.
    mLab2->setText(LanguageUtil::getLanguage(999996) + "    " + LanguageUtil::getLanguage(999997) + "    " +
                   LanguageUtil::getLanguage(999998) + "    " + LanguageUtil::getLanguage(999999));
    mLab3->setText(LoginVersionText::resVersion() + "    " + LoginVersionText::engineVersion());
}
