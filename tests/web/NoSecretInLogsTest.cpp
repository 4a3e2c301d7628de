/*
 * Plants recognisable marker values where the client keeps its credentials, drives the web calls,
 * raises one script error and then searches what came out. The report received by the fake
 * backend, the captured log lines and the debug manager's entries are all searched for the
 * markers. Planting has to come before the requests, and the searches have to come after the
 * traffic is pumped and settled, because an earlier look could pass on output that was not written
 * yet.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/common/ProtectedCall.h"
#include "core/common/ScriptError.h"
#include "game/debug/model/DebugManager.h"
#include "game/login/model/LoginManager.h"
#include "game/sdk/SdkInfo.h"
#include "game/web/WebUtil.h"
#include "web/WebTestKit.h"

namespace {

// Each secret of the client, planted where it lives.
const char* const kSdkToken = "SDKTOKEN-aa11";
const char* const kSdkAccess = "SDKACCESS-bb22";
const char* const kDeviceToken = "DEVTOKEN-cc33";
const char* const kDeviceAccess = "DEVACCESS-dd44";
const char* const kPhoneCode = "PHONECODE-ee55";
const char* const kSession = "SESSION-ff66";
const char* const kLoginToken = "LOGINTOKEN-gg77";
const char* const kDevKey = "DEVSIGNKEY-hh88-24chars!";

// The web key comes from the test kit, so the searches cover the key the kit itself works with
// beside the markers above.
std::vector<std::string> secrets() {
    return {kSdkToken, kSdkAccess,  kDeviceToken, kDeviceAccess,  kPhoneCode,
            kSession,  kLoginToken, kDevKey,      webkit::kWebKey};
}

} // namespace

TEST(NoSecretInLogs, WebRequests) {
    // Pins the length, 10 + 1 + 4 + 1 + 8 characters, so that editing the marker to another length
    // stops the test at once.
    ASSERT_EQ(std::string(kDevKey).size(), 24u);
    WebKit kit(webkit::options("Android", {{"dev.json", nlohmann::json{{"devSignKey", kDevKey}}.dump()}}),
               Start::Loaded);
    ClientFixture& app = kit.app;
    // Every line from here on counts, and the debug log's entries.
    app.ctx().logState().debug = true;
    app.engine().logger().setLevel(3);

    SdkInfo::setLoginToken(kSdkToken);
    SdkInfo::setAccessToken(kSdkAccess);
    SdkInfo::setDeviceInfo({{"token", kDeviceToken},
                            {"accessToken", kDeviceAccess},
                            {"phoneCode", kPhoneCode},
                            {"phoneNumber", "13800000000"},
                            {"deviceId", "dev-1"}});
    LoginManager& login = app.module<LoginManager>();
    EXPECT_EQ(login.getSignKey(), "") << "in SDK mode the development settings are not read";
    login.setSessionCode(kSession);
    login.setLoginToken(kLoginToken);
    login.setUserName("acct-1");
    login.setServerID(9005);

    // The upload below is given a file that exists and holds one byte.
    const std::string dump = app.dataDir() + "/d.ogg";
    std::ofstream(dump) << "x";
    WebUtil::sendLoginRequest();
    WebUtil::requestPayGoods(1, 6);
    WebUtil::sendBulletinRequest(nullptr);
    WebUtil::sendRecommendSrvSingleRequest("acct-1", 9005);
    WebUtil::sendServerListRequest("player_info", "");
    WebUtil::uploadLoginStep(9);
    WebUtil::sendPhoneCodeRequest();
    WebUtil::sendCheckPhoneCodeRequest();
    WebUtil::sendHttpRequest(kit.web().baseUrl() + "/x", "GET", "");
    WebUtil::uploadVoice(dump, {}, "d.ogg");
    WebUtil::downloadVoice({}, "v", 1);
    login.requestRecommendServer({});
    // The first error of the run, with secrets in its own text.
    EXPECT_FALSE(pcall([] {
        error(std::string("failed with ") + kSdkToken + " and " + webkit::kWebKey + " in session " + kSession +
              " code " + kPhoneCode + " token " + kLoginToken);
    }));
    const std::string reportPath = "/Api/ClientServer/clientBugLogs/g/5";
    // Twelve request calls above plus the error report make 13. The wait ends as soon as that many
    // have arrived, and settling then lets stragglers in before anything is counted.
    ASSERT_TRUE(kit.pump([&] { return kit.web().requests().size() >= 13; }));
    kit.settle();

    ASSERT_EQ(kit.web().requestsTo(reportPath).size(), 1u);
    const FakeWebBackend::Request report = kit.web().requestsTo(reportPath)[0];
    FakeWebBackend::Fields args = kit.signedArgs(report);
    // The raw body and query are joined with the decoded arguments, because a marker that was
    // escaped for transport would not match in the raw text.
    std::string sent = report.body + report.query;
    for (const auto& [k, v] : args) {
        sent += "\n" + v;
        if (k == "content") {
            // Five masks stand for the five secrets in the raised text, in order: SDK token, web
            // key, session, phone code, login token. Matching the whole phrase also shows that the
            // words around them survive.
            EXPECT_NE(v.find("failed with *** and *** in session *** code *** token ***"), std::string::npos) << v;
        }
    }
    for (const std::string& s : secrets()) {
        EXPECT_EQ(sent.find(s), std::string::npos) << s << " reached the backend in the error report";
    }

    // No request at all carries the development key.
    for (const FakeWebBackend::Request& r : kit.web().requests()) {
        EXPECT_EQ((r.body + r.query).find(kDevKey), std::string::npos) << r.path;
    }
    for (const CaptureSink::Line& line : app.log().lines) {
        // The handler's own entry of the error is the text this test raised, secrets and all.
        if (line.text.starts_with("SCRIPT ERROR: ")) {
            continue;
        }
        for (const std::string& s : secrets()) {
            EXPECT_EQ(line.text.find(s), std::string::npos) << s << " in the log: " << line.text;
            // The encoded form is searched too, since a marker with characters that encodeURL
            // changes would escape the plain search once it is part of a logged URL.
            EXPECT_EQ(line.text.find(WebUtil::encodeURL(s)), std::string::npos) << s << " in the log: " << line.text;
        }
    }
    for (const DebugManager::LogEntry& e :
         app.module<DebugManager>().getLogListByType(DebugManager::DebugLogType::All)) {
        for (const std::string& s : secrets()) {
            EXPECT_EQ(e.content.find(s), std::string::npos) << s << " in the debug log: " << e.content;
            EXPECT_EQ(e.content.find(WebUtil::encodeURL(s)), std::string::npos) << s << ": " << e.content;
        }
    }
    // Without this floor the loop above would also pass on an empty list.
    EXPECT_GE(app.module<DebugManager>().getLogListByType(DebugManager::DebugLogType::All).size(), 10u)
        << "the requests did write their lines";
}
