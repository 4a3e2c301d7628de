#pragma once
// A started client over the shipped resources with stand-ins for the login screens that come
// later, a fake game server with its login responder, and helpers to drive the login flow.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/client/LoginAnchorText.h"
#include "ConnectProtocol.pb.h"
#include "LoginProtocol.pb.h"
#include "SysProtocol.pb.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "game/debug/model/DebugManager.h"
#include "game/event/Event.h"
#include "game/login/LoginController.h"
#include "game/login/LoginEvents.h"
#include "game/login/model/LoginManager.h"
#include "game/loginStatics/LoginStaticsEvents.h"
#include "game/tip/Alert.h"
#include "support/BusRecorder.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"
#include "support/client/FakeLoginServer.h"
#include "support/client/StandInView.h"

namespace loginkit {

// The screens the flow opens and closes by name.
inline const std::vector<std::string> kScreens{
    "ReconnectView",         "LoginPhoneRegisterView", "LoginIntranetView",   "LoginDetailView",
    "LoginSelectServerView", "LoginSelectRoleView",    "LoginCreateRoleView", "LoginLoadingView",
    "SwitchRoleLoadingView", "SysNoticeView",          "MainUIView"};

inline constexpr int64_t kServerId = 4101;
inline constexpr const char* kAccount = "dev-account-1";

struct Settings {
    std::string platform = "Windows";
    bool sdk = false;
    bool hideLocalServers = true;
    // Resource files written over the shipped ones.
    std::vector<std::pair<std::string, std::string>> files = {};
    // Run before the client starts (its resource copy and data folder are there).
    std::function<void(ClientFixture& app)> beforeStart = {};
};

} // namespace loginkit

struct LoginKit {
    ClientFixture app;
    FakeLoginServer responder{app.server()};
    std::unique_ptr<BusRecorder> recorder;
    BusRecorder& bus() { return *recorder; }

    explicit LoginKit(loginkit::Settings s = {})
        : app(FixtureOptions{.platform = s.platform, .files = withMarker(s.files)}, Start::No) {
        if (s.beforeStart) {
            s.beforeStart(app);
        }
        EXPECT_TRUE(app.start());
        app.ctx().config().SDKLogin = s.sdk;
        app.ctx().config().HideLocalServerList = s.hideLocalServers;
        for (const std::string& name : loginkit::kScreens) {
            app.standInView(name);
        }
        recorder =
            std::make_unique<BusRecorder>(app.bus(), Event::SEND_LOGIN_STATICS, Event::CONNECT, Event::DIS_CONNECTED,
                                          Event::RECONNECTED, Event::GAME_RESTARTED, Event::OPEN_LOGIN_NOTICE_VIEW);
        app.finishLoading();
        responder.expectDevSign(login().getSignKey());
    }

    LoginController& flow() { return app.module<LoginController>(); }
    LoginManager& login() { return app.module<LoginManager>(); }
    Alert& alert() { return app.module<Alert>(); }
    UI& ui() { return app.ui(); }
    Network& net() { return app.game().network(); }
    GameManager& gm() { return app.ctx().gameManager(); }
    bool opened(const std::string& name) { return ui().isOpened(name); }
    StandInView* screen(const std::string& name) { return ui().getView<StandInView>(name); }

    // A server of the catalogue at the address, chosen.
    void chooseServer(int64_t id, const std::string& domain, int64_t port, int status = 1, const std::string& cdn = "") {
        login().parseRecommendServerList(nlohmann::json::array({{{"srv_id", id},
                                                                 {"srv_name", "测试服"},
                                                                 {"domain", domain},
                                                                 {"client_port", port},
                                                                 {"status", status},
                                                                 {"srv_type", 3},
                                                                 {"cdn", cdn}}}));
        login().setServerID(id);
    }
    // The fake game server, chosen, with the account name set as the developer screen does.
    void chooseFakeServer() {
        login().setUserName(std::string(loginkit::kAccount));
        chooseServer(loginkit::kServerId, "127.0.0.1", app.server().port());
    }

    // Packets as the socket layer or the server would hand them to the client.
    template <class Msg>
    void receive(const Msg& msg) {
        net().dispatchEvent(net().idOf<Msg>(), msg);
    }
    void connectResult(int result) {
        ConnectProtocol::SC_CONNECT m;
        m.set_result(result);
        receive(m);
    }
    void drop(int reason) {
        ConnectProtocol::SC_DISCONNECT m;
        m.set_reason(reason);
        receive(m);
    }

    // Frames, the responder answering after each, until the condition holds; false after 600.
    bool pump(const std::function<bool()>& done) {
        for (int i = 0; i < 600; ++i) {
            if (done()) {
                return true;
            }
            app.frames(1);
            responder.answer();
        }
        return done();
    }
    void settle(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            app.frames(1);
            responder.answer();
        }
    }

    // The start press, up to the role list of the responder.
    bool startToRoleList() {
        app.bus().dispatchEvent(Event::LOGIN_ACCOUNT_ADD);
        return pump([&] {
            GameState s = gm().getGameState();
            return s == GameState::ROLE_LIST_NULL || s == GameState::GET_ROLE_LIST_SUCC;
        });
    }

    // How many connects were asked of the socket so far.
    int connects() {
        int n = 0;
        for (const auto& l : app.log().lines) {
            n += l.text.starts_with("请求链接");
        }
        return n;
    }
    // The login debug-log entries, oldest first.
    std::vector<std::string> loginLog() {
        std::vector<std::string> out;
        for (const auto& e : app.module<DebugManager>().getLogListByType(DebugManager::DebugLogType::Login)) {
            out.push_back(e.content);
        }
        return out;
    }
    bool logHas(const std::string& part) {
        for (const std::string& l : loginLog()) {
            if (l.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    template <class Msg>
    int sent() {
        int n = 0;
        for (const auto& f : app.server().received()) {
            n += f.id == packetIdOf(Msg::descriptor());
        }
        return n;
    }

private:
    // A resource copy is made only for a test's own files; the kit always wants one.
    static std::vector<std::pair<std::string, std::string>> withMarker(
        std::vector<std::pair<std::string, std::string>> f) {
        f.emplace_back("login_test_marker.txt", "");
        return f;
    }
};
