#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/global/CoreEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/sdk/SdkInfo.h"
#include "game/sdk/SdkUser.h"
#include "game/web/LoginStaticsConst.h"
#include "login/LoginKit.h"
#include "support/FakeWebBackend.h"
#include "support/PeakMemory.h"

// The SDK login on an emulated Android phone, over real loopback sockets to the fake web
// backend and the fake game server's login responder.
namespace {

using json = nlohmann::json;

constexpr const char* kWebKey = "WK-sdk-login-key-71c2";
constexpr const char* kAuthCode = "AUTHCODE-e2e-5d1f";
constexpr const char* kAccessToken = "ACCESSTOKEN-e2e-9a0c";
constexpr const char* kLoginToken = "LOGINTOKEN-e2e-3b7e";
constexpr const char* kAccount = "acct-sdk-77";
const std::string kLoginPath = "/User/login/g/5";
const std::string kStepPath = "/Api/ClientServer/loginStepLogs/g/5";

// The Android handles of the account bridge.
enum LoginHandle : size_t { OnLogin = 0, OnLogout = 3 };

std::string channelFor(const std::string& base) {
    return json{{"platformId", 7},    {"channelId", 10},   {"subChannelId", 12},
                {"version", "2.4.1"}, {"gmsWebUrl", base}, {"mgrWebUrl", base},
                {"sdkWebUrl", base},  {"webKey", kWebKey}, {"voiceBucket", "vb-1"}}
        .dump();
}

json loginReply(int status, const std::string& message = "") {
    return json{
        {"status", status},
        {"message", message},
        {"data",
         {{"token", kLoginToken}, {"account_id", kAccount}, {"adult", 1}, {"time", 1700000500}, {"fatigue_state", 1}}}};
}

FakeWebBackend::Route answer(const json& body) {
    // A few polls late, so that the busy indicator can be seen before the reply.
    return FakeWebBackend::Route{.status = 200, .body = body.dump(), .headers = {}, .delayPolls = 3};
}

// The channel file points at the fake backend before the client starts, so that start-up's
// own step reports reach it too.
loginkit::Settings sdkSettings() {
    return loginkit::Settings{.platform = "Android",
                              .sdk = true,
                              .files = {{"channel.json", channelFor("https://placeholder.invalid")}},
                              .beforeStart = [](ClientFixture& app) {
                                  FakeWebBackend& web = app.web();
                                  std::ofstream(app.resDir() + "/channel.json") << channelFor(web.baseUrl());
                                  web.route("POST", kStepPath, answer(json{{"status", 1}}));
                                  web.route("POST", kLoginPath, answer(loginReply(1)));
                              }};
}

struct SdkLoginKit : LoginKit {
    SdkLoginKit() : LoginKit(sdkSettings()) {}

    FakeWebBackend& web() { return app.web(); }
    engine::HostBridge& host() { return app.engine().host(); }

    // The host's login callback with the SDK's answer.
    void hostLogin() {
        std::optional<engine::HostCallback> h = host().handleOf("registerScriptFunc", OnLogin);
        ASSERT_TRUE(h);
        (*h)(json{{"status", 0},
                  {"userId", "sdk-u-1"},
                  {"authorize_code", kAuthCode},
                  {"channel", "ch-3"},
                  {"ext_info", "ext-9"},
                  {"xx_game_id", "pg-5"},
                  {"access_Token", kAccessToken}}
                 .dump());
    }
    void hostLogout() {
        std::optional<engine::HostCallback> h = host().handleOf("registerScriptFunc", OnLogout);
        ASSERT_TRUE(h);
        (*h)(json{{"status", 0}, {"msg", "logout"}}.dump());
    }

    // The step reports received: step code to the server ids sent with it.
    std::map<std::string, std::vector<std::string>> steps() {
        std::map<std::string, std::vector<std::string>> out;
        for (const FakeWebBackend::Request& r : web().requestsTo(kStepPath)) {
            std::string why;
            std::optional<FakeWebBackend::Fields> args = FakeWebBackend::verifySigned(r, kWebKey, &why);
            EXPECT_TRUE(args) << why;
            std::string step, srv = "(none)";
            for (const auto& [k, v] : args.value_or(FakeWebBackend::Fields{})) {
                step = k == "step" ? v : step;
                srv = k == "srv_id" ? v : srv;
            }
            out[step].push_back(srv);
        }
        return out;
    }

    // From the host's login callback to the role list of the responder.
    void loginToRoleList() {
        hostLogin();
        ASSERT_TRUE(pump([&] { return login().getUserName() == std::string(kAccount); }));
        responder.expectToken(kLoginToken);
        chooseServer(loginkit::kServerId, "127.0.0.1", app.server().port());
        ASSERT_TRUE(startToRoleList());
        settle();
    }
};

std::string code(const LoginAnchor& a) { return std::to_string(a.code); }

} // namespace

TEST(SdkLoginEndToEnd, TheHostsLoginSignsTheAccountLoginAndALogoutReturnsToTheSdkLoginScreen) {
    SdkLoginKit k;
    // Start-up asked the host for the SDK login and opened the SDK login screen.
    EXPECT_EQ(k.host().callsOf("login").size(), 1u);
    EXPECT_TRUE(k.opened("LoginPhoneRegisterView"));

    k.hostLogin();
    EXPECT_FALSE(k.opened("ReconnectView")) << "nothing inside the host's call";
    EXPECT_EQ(SdkInfo::getUserId(), "");
    ASSERT_TRUE(k.pump([&] { return k.opened("ReconnectView"); }));
    EXPECT_TRUE(k.login().getIsLoginSdking());
    ASSERT_TRUE(k.pump([&] { return k.login().getUserName() == std::string(kAccount); }));

    // The account login went signed, with the SDK's authorisation code as `sid`.
    ASSERT_EQ(k.web().requestsTo(kLoginPath).size(), 1u);
    std::string why;
    std::optional<FakeWebBackend::Fields> args =
        FakeWebBackend::verifySigned(k.web().requestsTo(kLoginPath)[0], kWebKey, &why);
    ASSERT_TRUE(args) << why;
    std::map<std::string, std::string> sent(args->begin(), args->end());
    EXPECT_EQ(sent["sid"], kAuthCode);
    EXPECT_EQ(sent["account_id"], "sdk-u-1");
    EXPECT_EQ(sent["pgid"], "pg-5");
    EXPECT_EQ(sent["pf_channel"], "ch-3");
    EXPECT_EQ(sent["ext_info"], "ext-9");

    // The reply's data is the login model's; the entry screen is asked for.
    EXPECT_EQ(k.login().getToken(), kLoginToken);
    EXPECT_EQ(k.login().getLoginAdult(), 1);
    EXPECT_EQ(k.login().getLoginTime(), 1700000500);
    EXPECT_EQ(SdkInfo::getFatigueState(), 1);
    EXPECT_EQ(SdkInfo::getAccessToken(), kAccessToken);
    EXPECT_FALSE(k.login().getIsLoginSdking());
    EXPECT_FALSE(k.opened("ReconnectView"));
    EXPECT_TRUE(k.opened("LoginDetailView"));

    // The token is the sign the game server checks.
    k.responder.expectToken(kLoginToken);
    k.chooseServer(loginkit::kServerId, "127.0.0.1", k.app.server().port());
    ASSERT_TRUE(k.startToRoleList());
    EXPECT_EQ(k.responder.logins, 1);
    EXPECT_FALSE(k.responder.badSign);
    EXPECT_EQ(k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_LOGIN>()->sign(), kLoginToken);
    EXPECT_EQ(k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_LOGIN>()->account(), kAccount);
    k.settle();

    // Each step reached the management backend once; those before the connect carry no server.
    std::map<std::string, std::vector<std::string>> steps = k.steps();
    using namespace LoginStaticsConst::AnchorType;
    for (const LoginAnchor& a : {ReqSDKLogin, SDKLoginComplete, ConnectServer}) {
        EXPECT_EQ(steps[code(a)].size(), 1u) << a.code;
    }
    for (const auto& [step, servers] : steps) {
        SCOPED_TRACE(step);
        EXPECT_EQ(servers.size(), 1u);
        const bool beforeConnect = std::stoi(step) < ConnectServer.code;
        EXPECT_EQ(servers.at(0), beforeConnect ? "0" : std::to_string(loginkit::kServerId));
    }

    // The host's logout: back to login, and the SDK login screen is asked for.
    k.hostLogout();
    ASSERT_TRUE(k.pump([&] { return !k.login().getUserName().has_value(); }));
    EXPECT_TRUE(k.opened("LoginPhoneRegisterView"));
    EXPECT_FALSE(k.opened("LoginDetailView"));
    EXPECT_EQ(k.bus().only("GAME_RESTARTED").size(), 1u);
    EXPECT_EQ(k.gm().getGameState(), GameState::NO_CONNECT);

    // The same steps again upload nothing: every step still reached the backend once. (The
    // entry screen's server-list steps may first arrive during the second round.)
    k.loginToRoleList();
    EXPECT_EQ(k.responder.logins, 2);
    EXPECT_FALSE(k.responder.badSign);
    EXPECT_EQ(k.web().requestsTo(kLoginPath).size(), 2u);
    for (const auto& [step, servers] : k.steps()) {
        EXPECT_EQ(servers.size(), 1u) << step;
    }
}

TEST(SdkLoginEndToEnd, ARefusedWebLoginToastsItsMessageAndLeavesTheAccountUnset) {
    SdkLoginKit k;
    k.web().route("POST", kLoginPath, answer(loginReply(0, "账号已冻结")));
    k.hostLogin();
    ASSERT_TRUE(k.pump([&] { return !k.app.toasts().empty(); }));
    EXPECT_EQ(k.app.toasts(), std::vector<std::string>{"账号已冻结"});
    k.settle();
    EXPECT_FALSE(k.login().getUserName().has_value());
    EXPECT_EQ(k.login().getToken(), "");
    EXPECT_FALSE(k.login().getIsLoginSdking());
    EXPECT_FALSE(k.opened("ReconnectView"));
    EXPECT_TRUE(k.opened("LoginPhoneRegisterView")) << "the SDK login screen again";
    EXPECT_TRUE(k.steps()[code(LoginStaticsConst::AnchorType::SDKLoginComplete)].empty());

    // No reply at all: nothing is shown, and the player can start again.
    k.web().route("POST", kLoginPath,
                  FakeWebBackend::Route{.status = 200, .body = "", .headers = {}, .mode = FakeWebBackend::Mode::Close});
    k.hostLogin();
    ASSERT_TRUE(k.pump([&] { return k.logHas("SdkUser.onLogin fail:"); }));
    EXPECT_EQ(k.app.toasts().size(), 1u);
    EXPECT_FALSE(k.login().getIsLoginSdking());
    EXPECT_FALSE(k.opened("ReconnectView"));
}

// Replies a broken or hostile account backend could send: each is a failed login, the player
// can start again, and nothing of it is held beyond the reply limit.
TEST(SdkLoginEndToEnd, HostileLoginRepliesFailAsInvalidAndTheGameRunsOn) {
    using Route = FakeWebBackend::Route;
    json longToken = loginReply(1);
    longToken["data"]["token"] = std::string(5000, 't');
    json padded = loginReply(1);
    padded["data"]["pad"] = std::string(size_t{2} << 20, 'p');
    const std::string deep =
        R"({"status":1,"message":"","data":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    struct Case {
        const char* name;
        Route route;
        const char* logged;
    };
    const Case cases[] = {
        {"nested 200000 deep", Route{.status = 200, .body = deep, .headers = {}}, "nested deeper than 64"},
        {"a token of 5000 bytes", Route{.status = 200, .body = longToken.dump(), .headers = {}},
         "login reply refused: its token"},
        {"a body of 2 MiB", Route{.status = 200, .body = padded.dump(), .headers = {}}, "SdkUser.onLogin fail:"},
        {"an endless body", Route{.status = 200, .body = "", .headers = {}, .mode = FakeWebBackend::Mode::Endless},
         "SdkUser.onLogin fail:"},
    };
    SdkLoginKit k;
    const int64_t before = peakResidentBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        k.web().route("POST", kLoginPath, c.route);
        const size_t sent = k.web().requestsTo(kLoginPath).size();
        k.hostLogin();
        ASSERT_TRUE(k.pump([&] {
            return k.web().requestsTo(kLoginPath).size() > sent && !k.login().getIsLoginSdking() &&
                   (k.logHas(c.logged) || k.app.log().contains(c.logged));
        }));
        k.settle();
        EXPECT_FALSE(k.login().getUserName().has_value());
        EXPECT_EQ(k.login().getToken(), "");
        EXPECT_TRUE(k.opened("LoginPhoneRegisterView")) << "the SDK login screen again";
    }
    EXPECT_LT(peakResidentBytes() - before, int64_t{64} << 20);

    // A refusal's message is toasted cut to the toast's limit.
    k.web().route("POST", kLoginPath, answer(loginReply(0, std::string(600000, 'm'))));
    const size_t toasts = k.app.toasts().size();
    k.hostLogin();
    ASSERT_TRUE(k.pump([&] { return k.app.toasts().size() > toasts; }));
    EXPECT_EQ(k.app.toasts().back(), std::string(512, 'm'));
}

TEST(NoSecretInLogs, SdkLogin) {
    SdkLoginKit k;
    // Every line from here on counts, and the debug log's entries.
    k.app.ctx().logState().debug = true;
    k.app.ctx().logState().info = true;
    k.app.engine().logger().setLevel(3);

    k.loginToRoleList();
    // A role is created and entered: the session code arrives.
    k.app.bus().dispatchEvent(Event::CREATE_ROLE, CreateRoleRecord{.name = "行者", .career = 1, .sex = 1, .camp = 3});
    ASSERT_TRUE(k.pump([&] { return k.login().getSessionCode() == k.responder.sessionCode; }));
    // The bridge's other credential-bearing records.
    SdkUser::loginRsp(0, "sdk-u-1", kLoginToken);
    SdkUser::payGold("order-1", 10, "https://notify.invalid", "e", 1, "元宝", 6);
    k.settle();

    const std::vector<std::string> secrets{kAuthCode, kAccessToken, kLoginToken, kWebKey, k.responder.sessionCode};
    ASSERT_GT(k.app.log().lines.size(), 20u);
    for (const CaptureSink::Line& line : k.app.log().lines) {
        for (const std::string& s : secrets) {
            EXPECT_EQ(line.text.find(s), std::string::npos) << s << " in the log: " << line.text;
        }
    }
    const auto entries = k.app.module<DebugManager>().getLogListByType(DebugManager::DebugLogType::All);
    ASSERT_GT(entries.size(), 10u);
    for (const DebugManager::LogEntry& e : entries) {
        for (const std::string& s : secrets) {
            EXPECT_EQ(e.content.find(s), std::string::npos) << s << " in the debug log: " << e.content;
        }
    }
    EXPECT_TRUE(k.logHas("SdkUser.onLogin succ:")) << "the lines were written, without their secrets";
}
