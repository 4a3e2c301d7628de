/*
 * Sends login-step reports over the client's event bus to a fake web backend and checks what is
 * posted and what the device remembers. A report goes out as a SEND_LOGIN_STATICS event; the tests
 * then pump until a number of requests has arrived, and read back the signed fields or the step's
 * flag in user storage. Once that flag is true, a later report of the same step sends nothing, so
 * the order of report, reply and next report matters in these tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/common/UserStorage.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "game/login/model/LoginManager.h"
#include "game/loginStatics/LoginStaticsEvents.h"
#include "game/sdk/SdkInfo.h"
#include "game/web/LoginStaticsConst.h"
#include "web/WebTestKit.h"

namespace {

using Route = FakeWebBackend::Route;
namespace Anchor = LoginStaticsConst::AnchorType;
constexpr const char* kPath = "/Api/ClientServer/loginStepLogs/g/5";

struct LoginStatics : ::testing::Test {
    WebKit kit{webkit::options(), Start::NoWindows};
    ClientFixture& app() { return kit.app; }
    FakeWebBackend& web() { return kit.web(); }
    size_t sent() { return web().requestsTo(kPath).size(); }
    void report(const LoginAnchor& anchor) { app().bus().dispatchEvent(Event::SEND_LOGIN_STATICS, anchor); }
    // Empty while nothing is stored for the step, which differs from a stored false; comparing the
    // result with true fails for both.
    std::optional<bool> mark(const LoginAnchor& anchor) {
        return app().game().userStorage().getValueBool("uploadLoginStepKey" + std::to_string(anchor.code));
    }
    std::map<std::string, std::string> fieldsOf(size_t index) {
        // In the map, a field the request lacks reads as an empty string through operator[].
        FakeWebBackend::Fields f = kit.signedArgs(web().requestsTo(kPath).at(index));
        return {f.begin(), f.end()};
    }
    void SetUp() override {
        // Reports are dropped while this is off, as the last test shows.
        app().ctx().config().SDKLogin = true;
        // The default answer; a test that needs another one routes the same path again.
        web().route("POST", kPath, Route{.status = 200, .body = R"({"status":1})", .headers = {}});
        // Two of these values are sent twice: deviceId also as uuid, and model as both devVer and
        // device.
        SdkInfo::setDeviceInfo({{"deviceId", "dev-77"}, {"model", "Tablet X"}, {"phoneNumber", "13900000000"}});
        app().module<LoginManager>().setUserName("acct-9");
    }
};

TEST_F(LoginStatics, AReportedStepReachesTheBackendOnceWithItsFields) {
    report(Anchor::RespRoleList);
    ASSERT_TRUE(kit.pumpRequests(kPath));
    // The request's arrival is not enough: the step counts as done when the client has handled the
    // reply, and a repeat before that would be sent.
    ASSERT_TRUE(kit.pump([&] { return mark(Anchor::RespRoleList) == true; }));
    std::map<std::string, std::string> f = fieldsOf(0);
    EXPECT_EQ(f["step"], std::to_string(Anchor::RespRoleList.code));
    EXPECT_EQ(f["version"], webkit::kVersion);
    EXPECT_EQ(f["devOS"], "1");
    EXPECT_EQ(f["devVer"], "Tablet X");
    EXPECT_EQ(f["device"], "Tablet X");
    EXPECT_EQ(f["deviceId"], "dev-77");
    EXPECT_EQ(f["uuid"], "dev-77");
    EXPECT_EQ(f["mobile"], "13900000000");
    EXPECT_EQ(f["pf_id"], std::to_string(webkit::kPf));
    EXPECT_EQ(f["channel_id"], std::to_string(webkit::kChannel));
    EXPECT_EQ(f["sub_channel_id"], std::to_string(webkit::kSubChannel));
    EXPECT_EQ(f["account_id"], "acct-9");
    EXPECT_EQ(f["player_id"], "0");
    EXPECT_EQ(f["ip"], "");
    EXPECT_FALSE(f["deviceTime"].empty());

    // Answered once on this device: never again, for this step; another step still goes.
    report(Anchor::RespRoleList);
    report(Anchor::ReqCreateRole);
    ASSERT_TRUE(kit.pumpRequests(kPath, 2));
    // Gives a third request time to show up, so that the exact count of 2 means something.
    kit.settle();
    ASSERT_EQ(sent(), 2u);
    EXPECT_EQ(fieldsOf(1)["step"], std::to_string(Anchor::ReqCreateRole.code));
}

TEST_F(LoginStatics, AStepReportedTwiceBeforeItsAnswerGoesTwice) {
    // The delayed reply keeps the step unmarked while both reports go out.
    web().route("POST", kPath, Route{.status = 200, .body = R"({"status":0})", .headers = {}, .delayPolls = 5});
    report(Anchor::ConnectServer);
    report(Anchor::ConnectServer);
    ASSERT_TRUE(kit.pumpRequests(kPath, 2));
    ASSERT_TRUE(kit.pump([&] { return mark(Anchor::ConnectServer) == true; })) << "a refused reply marks it too";
    report(Anchor::ConnectServer);
    kit.settle();
    EXPECT_EQ(sent(), 2u);
}

TEST_F(LoginStatics, AStepWhoseUploadFailedGoesAgainAtItsNextReport) {
    // The connection closes without an answer.
    web().route("POST", kPath, Route{.status = 200, .body = "", .headers = {}, .mode = FakeWebBackend::Mode::Close});
    report(Anchor::ReqServerList_1);
    ASSERT_TRUE(kit.pumpRequests(kPath));
    kit.settle();
    EXPECT_EQ(mark(Anchor::ReqServerList_1), std::nullopt) << "no reply, no mark";

    web().route("POST", kPath, Route{.status = 200, .body = R"({"status":1})", .headers = {}});
    report(Anchor::ReqServerList_1);
    ASSERT_TRUE(kit.pumpRequests(kPath, 2));
    ASSERT_TRUE(kit.pump([&] { return mark(Anchor::ReqServerList_1) == true; }));
}

TEST_F(LoginStatics, WithTheSdkLoginOffNoStepIsEverSent) {
    app().ctx().config().SDKLogin = false;
    for (const LoginAnchor& anchor : Anchor::all) {
        report(anchor);
    }
    kit.settle();
    EXPECT_EQ(sent(), 0u);
}

} // namespace
