/*
 * Drives WebUtil against a fake web backend and checks what arrives there, what comes back and
 * what is logged. A test plants state in the client's modules, calls a WebUtil function and then
 * runs frames, because requests and replies move only while frames run. The fake keeps the
 * requests of a test in one growing list, so later checks compare counts or take the newest entry.
 * Where nothing should happen, the test runs some spare frames before it looks. Codec, reply and
 * name rules are tested by direct calls, and tests that depend on the platform build a client of
 * their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/EventCollector.h"
#include "core/common/ProtectedCall.h"
#include "core/common/ScriptError.h"
#include "core/common/UserStorage.h"
#include "core/global/Game.h"
#include "core/utils/PlatformUtil.h"
#include "engine/Engine.h"
#include "engine/http/Md5.h"
#include "game/debug/model/DebugManager.h"
#include "game/login/model/LoginManager.h"
#include "game/role/model/RoleManager.h"
#include "game/sdk/SdkInfo.h"
#include "game/web/WebUtil.h"
#include "support/OggWriter.h"
#include "web/WebTestKit.h"

namespace {

using Fields = FakeWebBackend::Fields;
using Route = FakeWebBackend::Route;

// Turns each CRLF pair into a single LF. After a replacement p stands on the new "\n", so the
// search goes on from there and a lone "\r" before the pair stays: "\r\r\n" becomes "\r\n", not
// "\n".
std::string lf(std::string s) {
    for (size_t p = 0; (p = s.find("\r\n", p)) != std::string::npos;) {
        s.replace(p, 2, "\n");
    }
    return s;
}

struct WebUtilTest : ::testing::Test {
    // Any start other than Start::No makes the kit call app.web() in its constructor, so the fake
    // backend exists before a test body runs and before it asks for a route.
    WebKit kit{webkit::options(), Start::Loaded};
    ClientFixture& app() { return kit.app; }
    FakeWebBackend& web() { return kit.web(); }
    LoginManager& login() { return app().module<LoginManager>(); }
    // Seconds of the client's own clock as text, the form in which the requests carry their time.
    // Read it in the same frame as the send, as running frames may move the clock on.
    std::string now() { return std::to_string(app().clock().epochSeconds()); }
    // The device time when the request under test was sent.
    std::string sentAt;

    // The values the requests read, each one of its own.
    void plant() {
        // This id is the account_id of the login and pay requests, while the login step sends the
        // user name "acct-1" under the same key. Distinct values make a mix-up of the two show.
        SdkInfo::setUserId("sdk-user-1");
        SdkInfo::setLoginToken("AUTH-CODE-planted");
        SdkInfo::setDeviceInfo(
            {{"deviceId", "dev-9"}, {"model", "Pixel 8"}, {"phoneNumber", "13800000000"}, {"phoneCode", "VC-4321"}});
        login().setUserName("acct-1");
        login().setLoginUid(5550001);
        // This record feeds two expectations below: its domain becomes the "ip" of the login step,
        // and its is_grayscale goes into the bulletin request. It has no merge flag, which is why
        // the bulletin expects is_merge "0".
        login().parseRecommendServerList(nlohmann::json::array(
            {{{"srv_id", "9005"}, {"domain", "10.0.0.5"}, {"client_port", 9100}, {"is_grayscale", "1"}}}));
        login().setServerID(9005);
        RoleBaseVo& role = app().module<RoleManager>().getRoleBaseVo();
        // The id is larger than 32 bits can hold (4294967295 at most), so a narrowing anywhere on
        // the way to player_id would change its digits.
        role.setID(123456789012);
        role.setLevel(57);
        // The space, the "&" and the Chinese characters each need escaping. An unescaped "&" would
        // split the name into two arguments once the backend decodes the form.
        role.setName("剑客 A&B");
    }

    std::vector<DebugManager::LogEntry> debugLines(int type) {
        return app().module<DebugManager>().getLogListByType(type);
    }
};

// The three ids written by webkit::channelFile, under the key names most requests use. The
// recommended server and server information requests say "sub_channel" instead, so they spell
// their fields out.
const Fields kIds{{"pf_id", "7"}, {"channel_id", "10"}, {"sub_channel_id", "12"}};
// Appends b after a and keeps both orders. Order matters here, since the expected lists are
// compared with the decoded arguments element by element.
Fields with(Fields a, const Fields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(WebUtilTest, TheNineSignedRequestsCarryTheirArgumentsSignedWithTheChannelKey) {
    plant();
    // The device table as text, with its keys in alphabetical order. Keys missing from the planted
    // device info appear as empty texts, and the planted phoneNumber and phoneCode are left out.
    // The breaks are bare LF because the received value goes through lf() before it is compared.
    const std::string device =
        "{androidId = \"\"\ndeviceId = \"dev-9\"\nmodel = \"Pixel 8\"\npackageName = \"\"\npackageVersion = \"\"\n"
        "versionCode = \"\"\nversionName = \"\"\nversionRelease = \"\"\n}";
    struct Case {
        const char* name;
        std::function<void()> send;
        std::string path;
        std::function<Fields()> expected;
    };
    // The expected fields are functions, not values, because sentAt is set just before each send;
    // a list built here would capture an empty time.
    const Case cases[] = {
        {"login", [] { WebUtil::sendLoginRequest(); }, "/User/login/g/5",
         [&] {
             return with({{"account_id", "sdk-user-1"}, {"sid", "AUTH-CODE-planted"}}, with(kIds, {{"adult", "1"}}));
         }},
        {"pay", [] { WebUtil::requestPayGoods(60001, 648); }, "/Pay/order/g/5/pf/7",
         [&] {
             return with(with({{"devOS", "1"}}, kIds), {{"account_id", "sdk-user-1"},
                                                        {"player_id", "123456789012"},
                                                        {"player_name", "剑客 A&B"},
                                                        {"level", "57"},
                                                        {"itemId", "60001"},
                                                        {"srv_id", "9005"},
                                                        {"money", "648"},
                                                        {"moneyType", "1"}});
         }},
        {"bulletin", [&] { WebUtil::sendBulletinRequest(login().getServerInfoById(9005)); },
         "/Api/Bulletin/getLoginBulletin/g/5",
         [&] {
             // is_grayscale comes from the planted server record, so this also shows that
             // getServerInfoById(9005) found it.
             return with(kIds, {{"is_grayscale", "1"}, {"is_merge", "0"}});
         }},
        {"error report", [] { WebUtil::sendScriptErrorRequest("traceback:<br/>boom"); },
         "/Api/ClientServer/clientBugLogs/g/5",
         [&] {
             // The "<br/>" of the input arrives as a line break in content. mobile is empty even
             // though a phone number is planted, and accountId is the login uid while accountName
             // is the user name.
             return with(with({{"version", "2.4.1"}, {"devOS", "1"}, {"mobile", ""}}, kIds),
                         {{"srv_id", "9005"},
                          {"accountId", "5550001"},
                          {"accountName", "acct-1"},
                          {"device", device},
                          {"content", "traceback:\nboom"},
                          {"playerId", "123456789012"},
                          {"playerName", "剑客 A&B"},
                          {"level", "57"},
                          {"deviceTime", sentAt}});
         }},
        {"recommended server", [] { WebUtil::sendRecommendSrvSingleRequest("acct-1", 0); },
         "/ApiServer/pfRecommendSrvSingle/g/5",
         [&] {
             // A server id of 0 leaves srv_id out altogether. The check after the loop sends 9005
             // and finds the key at the end of the list.
             return Fields{{"pf_id", "7"},          {"channel_id", "10"},      {"sub_channel", "12"},
                           {"user_name", "acct-1"}, {"game_version", "2.4.1"}, {"dev_os", "1"}};
         }},
        {"server information", [] { WebUtil::sendServerListRequest("all_groups", ""); },
         "/ApiServerInfo/getSrvInfo/g/5",
         [&] {
             // The empty group is still sent as a key with an empty value, unlike an absent value,
             // which would drop the key.
             return Fields{{"pf_id", "7"},
                           {"channel_id", "10"},
                           {"sub_channel", "12"},
                           {"user_name", "acct-1"},
                           {"game_version", "2.4.1"},
                           {"type", "all_groups"},
                           {"srv_group", ""},
                           {"dev_os", "1"}};
         }},
        {"login step", [] { WebUtil::uploadLoginStep(7); }, "/Api/ClientServer/loginStepLogs/g/5",
         [&] {
             // The model is sent twice, as devVer and device, and the device id twice, as deviceId
             // and uuid.
             return with(with({{"version", "2.4.1"},
                               {"devOS", "1"},
                               {"devVer", "Pixel 8"},
                               {"device", "Pixel 8"},
                               {"deviceId", "dev-9"},
                               {"uuid", "dev-9"},
                               {"mobile", "13800000000"}},
                              kIds),
                         {{"srv_id", "9005"},
                          {"account_id", "acct-1"},
                          {"player_id", "123456789012"},
                          {"ip", "10.0.0.5"},
                          {"step", "7"},
                          {"deviceTime", sentAt}});
         }},
        {"phone code", [] { WebUtil::sendPhoneCodeRequest(); }, "/PhoneCode/sendCode/g/5",
         [&] {
             // The phone requests carry the platform id but neither of the channel ids, so kIds
             // does not fit here.
             return Fields{{"pf_id", "7"}, {"version", "2.4.1"}, {"phone", "13800000000"}};
         }},
        {"check code", [] { WebUtil::sendCheckPhoneCodeRequest(); }, "/PhoneCode/checkCode/g/5",
         [&] {
             return Fields{{"pf_id", "7"}, {"version", "2.4.1"}, {"phone", "13800000000"}, {"code", "VC-4321"}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake remembers the earlier cases too, so one send is proved by the total growing by
        // exactly one. That would also catch a stray request to another path.
        const size_t before = web().requests().size();
        // Taken before the send and before any frame runs, so that it equals both the "time" of
        // the form and the deviceTime inside the arguments.
        sentAt = now();
        c.send();
        ASSERT_TRUE(kit.pumpRequests(c.path));
        ASSERT_EQ(web().requests().size(), before + 1);
        const FakeWebBackend::Request r = web().requestsTo(c.path).back();
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
        // This removes the outer encoding only. The value of "data" is itself an encoded argument
        // list, which signedArgs decodes after checking the signature.
        Fields body = FakeWebBackend::decodeForm(r.body);
        ASSERT_EQ(body.size(), 3u);
        EXPECT_EQ(body[0].first, "data");
        EXPECT_EQ(body[1], (std::pair<std::string, std::string>{"time", sentAt}));
        EXPECT_EQ(body[2].first, "sign");
        Fields args = kit.signedArgs(r);
        // encodeURL writes a line break as %0D%0A, so values with several lines arrive with CRLF.
        // Both sides are brought to LF before the comparison.
        for (auto& [k, v] : args) {
            v = lf(v);
        }
        EXPECT_EQ(args, c.expected());
    }
    // With a server id the recommended server names it.
    WebUtil::sendRecommendSrvSingleRequest("acct-1", 9005);
    // The loop has already sent one request to this path, so the wait is for a count of two;
    // waiting for one would return at once with the old request.
    ASSERT_TRUE(kit.pumpRequests("/ApiServer/pfRecommendSrvSingle/g/5", 2));
    EXPECT_EQ(kit.signedArgs(web().requestsTo("/ApiServer/pfRecommendSrvSingle/g/5").back()).back(),
              (std::pair<std::string, std::string>{"srv_id", "9005"}));
}

// Follows one argument through both encodings. "x y" becomes "b=x+y" as an argument list, then
// "b%3Dx%2By" as the value of data, and the signature covers the first form followed by the time
// and the key. In the last check 9007199254740993 is 2^53 + 1, which a double cannot hold, so a
// detour through double would change its final digit.
TEST_F(WebUtilTest, TheSignedBodyEncodesDataTwiceAndSignsWhatIsSent) {
    const std::string body = WebUtil::generateSignURLArgsByPost({{"b", "x y"}});
    // Has to fall in the same second as the call above, since the time is part of both the body
    // and the signature. No frame is run between the two.
    const std::string t = now();
    EXPECT_EQ(body, "data=b%3Dx%2By&time=" + t + "&sign=" + engine::md5Hex("b=x+y" + t + webkit::kWebKey));
    // The GET form is the same signed text placed after a "?", so the two senders must not differ
    // in field order or escaping.
    EXPECT_EQ(WebUtil::generateSignURLByGet("https://h/p", {{"b", "x y"}}), "https://h/p?" + body);
    // An absent value leaves its key out; the empty text is "key="; numbers are plain digits.
    EXPECT_EQ(WebUtil::generateSignURLArgs({{"a", std::nullopt},
                                            {"b", ""},
                                            {"c", int64_t(9007199254740993)},
                                            {"d", 12.5},
                                            {"e", std::optional<std::string>()},
                                            {"f", 1.0 / 3}}),
              "b=&c=9007199254740993&d=12.5&f=0.33333333333333");
}

TEST(WebUrlCodec, EncodesAndDecodesAsTheBackendsDo) {
    const std::pair<std::string, std::string> encoded[] = {
        {"a=1&b=x y", "a%3D1%26b%3Dx+y"},
        {"\n", "%0D%0A"},
        {"中", "%E4%B8%AD"},
        {"~", "~"},
        {"*", "%2A"},
        {"-_.", "-_."},
        {"Az09", "Az09"},
        {"+", "%2B"},
    };
    // A space becomes "+", so a real plus has to become "%2B". "~" passes unescaped while "*" does
    // not, and a bare "\n" is widened to %0D%0A.
    for (const auto& [text, enc] : encoded) {
        EXPECT_EQ(WebUtil::encodeURL(text), enc) << text;
    }
    const std::pair<std::string, std::string> decoded[] = {
        {"%e4%b8%ad", "中"}, {"100%", "100%"}, {"%zz", "%zz"}, {"a+b", "a b"}, {"%0D%0A", "\n"}, {"%2", "%2"},
    };
    // Decoding is lenient: an escape that is cut short or is not hexadecimal stays as literal
    // text, so "100%" and "%zz" come back unchanged instead of failing.
    for (const auto& [enc, text] : decoded) {
        EXPECT_EQ(WebUtil::decodeURL(enc), text) << enc;
    }
    // Holds each byte value once, including zero and bytes that are not valid UTF-8, so the codec
    // has to work on raw bytes and must not stop at a terminator.
    std::string allBytes;
    for (int b = 0; b < 256; ++b) {
        allBytes += static_cast<char>(b);
    }
    // Texts with CRLF must survive as well as those with LF. Since "\n" alone already encodes to
    // %0D%0A, "\r\n" has to encode to something longer, or both would decode to the same text.
    for (const std::string& text : {std::string("line one\nline two\n"), std::string("中文\r\n混合 text+100% ~*"),
                                    std::string(), allBytes, std::string("\r\r\n\n")}) {
        EXPECT_EQ(WebUtil::decodeURL(WebUtil::encodeURL(text)), text);
    }
}

TEST(WebReplyReader, OnlyAStatusOfOneIsSuccess) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"status": 1, "data": [1]})", true},
        {R"({"status": "1", "data": [1]})", true},
        {R"({"status": 1.0})", true},
        {R"({"status": 0, "message": "no"})", false},
        {R"({"status": 2})", false},
        {R"({"data": []})", false},
        {R"({"status": "yes"})", false},
        {"<html><body>502 Bad Gateway</body></html>", false},
        {"[1]", false},
        {"", false},
    };
    // The number 1, the text "1" and 1.0 all count as success. A missing status, a page that is
    // not JSON, an array at the top and an empty body give ok = false without throwing, so a
    // caller may pass in whatever arrived.
    for (const auto& [text, ok] : cases) {
        EXPECT_EQ(WebUtil::readReply(text).ok, ok) << text;
    }
    // A refusal still fills message and data, so callers can show the backend's reason even though
    // ok is false.
    WebReply r = WebUtil::readReply(R"({"status": 0, "message": "账号异常", "data": {"a": 1}})");
    EXPECT_EQ(r.message, "账号异常");
    EXPECT_EQ(r.data, (nlohmann::json{{"a", 1}}));
}

TEST_F(WebUtilTest, AReplyNestedPastTheBoundIsInvalidAndItsMessageIsCutOnACharacter) {
    // The outer object counts as the first level, so only depth - 1 arrays are added: nested(64)
    // is one object around 63 arrays.
    auto nested = [](int depth) {
        return R"({"status": 1, "data": )" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    EXPECT_TRUE(WebUtil::readReply(nested(WebUtil::kMaxReplyDepth)).ok);
    EXPECT_FALSE(WebUtil::readReply(nested(WebUtil::kMaxReplyDepth + 1)).ok);
    EXPECT_TRUE(app().log().contains("nested deeper than 64"));
    // Brackets inside texts, escaped quotes among them, are not nesting.
    const std::string inText = R"({"status": 1, "data": {"name": "\")" + std::string(500, '[') + R"("}})";
    // The 500 brackets are far past the bound of 64 and follow an escaped quote. A scan that took
    // that quote for the end of the text would count them and refuse the reply.
    EXPECT_TRUE(WebUtil::readReply(inText).ok);

    std::string longMessage;
    // 600 characters of three bytes make 1800 bytes. The limit counts characters, so 512 of them,
    // or 1536 bytes, remain.
    for (int i = 0; i < 600; ++i) {
        longMessage += "账";
    }
    WebReply r = WebUtil::readReply(nlohmann::json{{"status", 0}, {"message", longMessage}}.dump());
    EXPECT_EQ(r.message.size(), WebUtil::kMaxMessageChars * 3) << "512 whole three-byte characters";

    // The input is 1599 + 3 = 1602 bytes and the cut falls inside the last character. That
    // character is dropped whole and "..." marks the cut, which leaves the log line valid UTF-8.
    const std::string line = WebUtil::forLog(std::string(1599, 'a') + "账");
    EXPECT_EQ(line, std::string(1599, 'a') + "...") << "a character is never split";
    EXPECT_EQ(WebUtil::forLog("short"), "short");
}

TEST_F(WebUtilTest, RepliesAndErrorsReachTheirCallbacksOnLaterFrames) {
    // The error callback is also given in the call below, so the check that replies holds the page
    // shows which of the two an HTTP 500 goes to.
    web().route("POST", "/ApiServerInfo/getSrvInfo/g/5", Route{.status = 500, .body = "<html>x</html>", .headers = {}});
    std::vector<std::string> replies, errors;
    WebUtil::sendServerListRequest(
        "all_groups", "", [&](const std::string& t) { replies.push_back(t); },
        [&](const std::string& t) { errors.push_back(t); });
    EXPECT_TRUE(replies.empty()) << "never inside the call";
    ASSERT_TRUE(kit.pump([&] { return !replies.empty(); }));
    EXPECT_EQ(replies, std::vector<std::string>{"<html>x</html>"}) << "a 500 is a reply";
    EXPECT_FALSE(WebUtil::readReply(replies[0]).ok);

    // A base that is empty sends nothing: the failure says so on the next poll.
    app().ctx().config().MgrWebUrl = "";
    WebUtil::sendServerListRequest("all_groups", "", {}, [&](const std::string& t) { errors.push_back(t); });
    EXPECT_TRUE(errors.empty());
    // One frame is enough here because the failure needs no network; the test would fail if it
    // came inside the call or took longer.
    app().frames(1);
    EXPECT_EQ(errors, std::vector<std::string>{"no base address"});
    // Still the single request from the first half, so the call with the empty base never reached
    // the fake.
    EXPECT_EQ(web().requestsTo("/ApiServerInfo/getSrvInfo/g/5").size(), 1u);
}

TEST_F(WebUtilTest, ACallbackOfAnOwnerThatIsGoneIsSkipped) {
    int heard = 0;
    {
        // The callback is tied to this object's lifetime token. The owner is destroyed at the
        // closing brace, before any frame has run, so the reply finds the token expired. The
        // counter lives outside the block because it has to outlast the owner.
        Lifetime owner;
        WebUtil::sendServerListRequest("all_groups", "",
                                       WebUtil::TextCallback([&](const std::string&) { ++heard; },
                                                             owner.lifetimeToken()));
    }
    ASSERT_TRUE(kit.pumpRequests("/ApiServerInfo/getSrvInfo/g/5"));
    // The request having arrived does not mean the reply is back. Without these frames a count of
    // zero would prove nothing.
    kit.settle();
    EXPECT_EQ(heard, 0);
}

TEST_F(WebUtilTest, APaymentOrderWithoutGoodsOrAmountSendsAndCallsNothing) {
    int called = 0;
    auto count = [&](const std::string&) { ++called; };
    // The same counter serves as success and error callback, so a call to either one would show.
    WebUtil::requestPayGoods(std::nullopt, 648, count, count);
    WebUtil::requestPayGoods(60001, std::nullopt, count, count);
    kit.settle();
    EXPECT_TRUE(web().requests().empty());
    EXPECT_EQ(called, 0);
    std::vector<DebugManager::LogEntry> pay = debugLines(DebugManager::DebugLogType::Pay);
    // Each refused order writes its own line to the Pay log, the only trace it leaves.
    ASSERT_EQ(pay.size(), 2u);
    EXPECT_EQ(pay[0].content, "itemid or moeny为空");
}

TEST_F(WebUtilTest, TheBulletinWithoutAServerRecordSendsZeroForBothFlags) {
    // After what start-up wrote (the login screen's lines).
    const size_t n = debugLines(DebugManager::DebugLogType::Login).size();
    WebUtil::sendBulletinRequest(nullptr);
    ASSERT_TRUE(kit.pumpRequests("/Api/Bulletin/getLoginBulletin/g/5"));
    EXPECT_EQ(kit.signedArgs(web().requests().back()), with(kIds, {{"is_grayscale", "0"}, {"is_merge", "0"}}));
    std::vector<DebugManager::LogEntry> lines = debugLines(DebugManager::DebugLogType::Login);
    // Guards the index on the next lines: n is the position of the first line written after
    // start-up, and it exists only if the list has grown.
    ASSERT_GT(lines.size(), n);
    EXPECT_EQ(lines[n].content, "发送公告请求,服务器Vo为空");
}

TEST_F(WebUtilTest, ALoginStepIsSentUntilOneReplyAndNeverAgain) {
    const std::string path = "/Api/ClientServer/loginStepLogs/g/5";
    // Mode::Close ends the connection without an answer, so the request is recorded by the fake
    // while the client gets no reply.
    web().route("POST", path,
                Route{.status = 200, .body = R"({"status":0})", .headers = {}, .mode = FakeWebBackend::Mode::Close});
    WebUtil::uploadLoginStep(3);
    ASSERT_TRUE(kit.pumpRequests(path));
    kit.settle();
    // The stored key is the prefix followed by the step number. An absent value, not false, is the
    // state that lets the step be sent again.
    EXPECT_EQ(app().game().userStorage().getValueBool("uploadLoginStepKey3"), std::nullopt) << "no reply, no mark";

    // A refused reply marks it as well: the step went.
    web().route("POST", path, Route{.status = 200, .body = R"({"status":0})", .headers = {}});
    WebUtil::uploadLoginStep(3);
    // Waits for the mark and not for the request, because the mark is written when the reply
    // arrives. Sending again before that would not be held back.
    ASSERT_TRUE(kit.pump([&] { return app().game().userStorage().getValueBool("uploadLoginStepKey3") == true; }));
    const size_t sent = web().requestsTo(path).size();
    WebUtil::uploadLoginStep(3);
    kit.settle();
    EXPECT_EQ(web().requestsTo(path).size(), sent);

    // With the SDK login off nothing goes.
    app().ctx().config().SDKLogin = false;
    // Step 4 has no mark yet, so the SDKLogin switch alone is what holds it back.
    WebUtil::uploadLoginStep(4);
    kit.settle();
    EXPECT_EQ(web().requestsTo(path).size(), sent);
}

TEST_F(WebUtilTest, ALoginStepNamesTheServerFromConnectServerOn) {
    const std::string path = "/Api/ClientServer/loginStepLogs/g/5";
    login().setServerID(4242); // not in the catalogue
    struct Case {
        LoginAnchor anchor;
        const char* srvId;
    };
    // The first anchor comes before the connection to a server, so it reports srv_id "0" although
    // 4242 is already set. From ConnectServer on the chosen id is sent.
    const Case cases[] = {{LoginStaticsConst::AnchorType::RespServerList_2, "0"},
                          {LoginStaticsConst::AnchorType::ConnectServer, "4242"},
                          {LoginStaticsConst::AnchorType::CreateRoleSUC_ReqRoleLogin, "4242"}};
    for (const Case& c : cases) {
        WebUtil::uploadLoginStep(c.anchor.code);
        // The position of the case in the array plus one, which is also how many requests the path
        // should have seen by then. Waiting for that count keeps back() from returning the
        // previous case's request.
        const size_t n = static_cast<size_t>(&c - cases) + 1;
        ASSERT_TRUE(kit.pumpRequests(path, n));
        Fields args = kit.signedArgs(web().requestsTo(path).back());
        std::map<std::string, std::string> m(args.begin(), args.end());
        EXPECT_EQ(m["srv_id"], c.srvId) << c.anchor.code;
        EXPECT_EQ(m["ip"], "") << "the chosen server is missing from the list";
        EXPECT_EQ(m["step"], std::to_string(c.anchor.code));
    }
}

TEST_F(WebUtilTest, TheGenericSenderTakesGetAndPostOnly) {
    // A 204 with an empty body checks that the generic sender hands over the bare status and does
    // not need a body to call back.
    web().route("GET", "/any", Route{.status = 204, .body = "", .headers = {}});
    std::optional<engine::HttpReply> got;
    WebUtil::sendHttpRequest(web().baseUrl() + "/any?x=1", "GET", "", [&](const engine::HttpReply& r) { got = r; });
    ASSERT_TRUE(kit.pump([&] { return got.has_value(); }));
    EXPECT_EQ(got->status, 204);
    EXPECT_EQ(web().requestsTo("/any")[0].method, "GET");
    // An unsupported method throws out of the call itself; it is not reported through a callback
    // on a later frame.
    EXPECT_THROW(WebUtil::sendHttpRequest(web().baseUrl() + "/any", "PUT", ""), ScriptError);
    std::vector<DebugManager::LogEntry> sys = debugLines(DebugManager::DebugLogType::System);
    ASSERT_FALSE(sys.empty());
    EXPECT_EQ(sys[0].content, "sendHttpRequest\t" + web().baseUrl() + "/any?x=1");
}

TEST(WebDevOS, AndroidAndEveryOtherPlatformAreOneIosTwo) {
    const std::pair<const char*, int> cases[] = {{"Windows", 1}, {"Android", 1}, {"iOS", 2}, {"Linux", 1}};
    for (const auto& [platform, code] : cases) {
        // getDevOS takes no argument and reads the platform of the running client, so each case
        // builds a new client and destroys it before the next one.
        ClientFixture app({.platform = platform});
        EXPECT_EQ(WebUtil::getDevOS(), code) << platform;
    }
}

TEST_F(WebUtilTest, AVoiceUploadPostsTheFileUnderInputfileAndAnswersBothAddresses) {
    web().route("POST", "/upload", Route{.status = 200, .body = "stored", .headers = {}});
    const std::string path = app().dataDir() + "/rec.ogg";
    const std::string bytes = oggfile::vorbisSeconds(1.5);
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before the upload reads it.
    std::ofstream(path, std::ios::binary) << bytes;
    std::vector<std::tuple<bool, std::string, std::string>> got;
    WebUtil::uploadVoice(
        path, [&](bool ok, const std::string& url, const std::string& text) { got.emplace_back(ok, url, text); },
        "123456_9005_1700000000.ogg", 1700000123, "abc");
    ASSERT_TRUE(kit.pump([&] { return !got.empty(); }));
    const std::string base = web().baseUrl();
    // The second value is the address from which the file can be fetched later, /index with the
    // same name and time, and not the /upload address it was posted to.
    EXPECT_EQ(got[0], std::make_tuple(true, base + "/index?fileName=123456_9005_1700000000.ogg&time=1700000123",
                                      std::string("stored")));
    const FakeWebBackend::Request r = web().requestsTo("/upload").at(0);
    EXPECT_EQ(r.query, "file=123456_9005_1700000000.ogg&time=1700000123&sign=abc");
    ASSERT_EQ(r.parts.size(), 1u);
    EXPECT_EQ(r.parts[0].name, "inputfile");
    // A plain comparison inside EXPECT_TRUE keeps the binary content out of the failure message.
    EXPECT_TRUE(r.parts[0].bytes == bytes);

    // Without time or sign: the device clock and nothing after "&sign="; an error is (false).
    web().route("POST", "/upload",
                Route{.status = 200, .body = "", .headers = {}, .mode = FakeWebBackend::Mode::Close});
    // The callbacks append to this list and the next pump waits for it to be filled, so the first
    // answer has to go or the wait would end at once.
    got.clear();
    const std::string t = now();
    WebUtil::uploadVoice(
        path, [&](bool ok, const std::string& url, const std::string& text) { got.emplace_back(ok, url, text); },
        "dump_event.ogg");
    ASSERT_TRUE(kit.pump([&] { return !got.empty(); }));
    EXPECT_FALSE(std::get<0>(got[0]));
    // The download address is built from the name and time alone, so it is handed over even when
    // the upload failed. Callers must look at the flag, not at whether the address is empty.
    EXPECT_EQ(std::get<1>(got[0]), base + "/index?fileName=dump_event.ogg&time=" + t);
    EXPECT_EQ(web().requestsTo("/upload").at(1).query, "file=dump_event.ogg&time=" + t + "&sign=");
}

TEST_F(WebUtilTest, AVoiceUploadAnsweredWithAnErrorPageIsAFailure) {
    const std::string path = app().dataDir() + "/rec.ogg";
    std::ofstream(path, std::ios::binary) << oggfile::vorbisSeconds(1);
    // 302 stands among the errors because a redirect is neither followed nor taken as stored; it
    // ends as "HTTP 302" like the others.
    for (int status : {500, 404, 302}) {
        SCOPED_TRACE(status);
        web().route("POST", "/upload", Route{.status = status, .body = "<html>error</html>", .headers = {}});
        std::optional<std::tuple<bool, std::string, std::string>> got;
        WebUtil::uploadVoice(
            path, [&](bool ok, const std::string& url, const std::string& text) { got.emplace(ok, url, text); },
            "1_2_3.ogg", 1700000123, "abc");
        ASSERT_TRUE(kit.pump([&] { return got.has_value(); }));
        EXPECT_FALSE(std::get<0>(*got));
        EXPECT_EQ(std::get<2>(*got), "HTTP " + std::to_string(status));
    }
    EXPECT_FALSE(app().log().contains("uploadVoice done"));
}

TEST_F(WebUtilTest, AVoiceDownloadKeepsOnlyAnOggReplyAndAnswersFailuresOnTheNextFrame) {
    const std::string speech = PlatformUtil::getWriteableDir() + "speech/";
    const std::string ogg = oggfile::vorbisSeconds(2);
    web().route("GET", "/index", Route{.status = 200, .body = ogg, .headers = {}});
    std::optional<std::pair<bool, std::string>> got;
    auto cb = [&](bool ok, const std::string& p) { got.emplace(ok, p); };

    WebUtil::downloadVoice(cb, "v_1", 1700000001);
    // A first download answers on a later frame, while a file already on disk answers inside the
    // call, as checked further down. Callers have to cope with both.
    EXPECT_FALSE(got) << "a file not present is fetched first";
    ASSERT_TRUE(kit.pump([&] { return got.has_value(); }));
    EXPECT_EQ(*got, std::make_pair(true, speech + "v_1.ogg"));
    EXPECT_EQ(web().requestsTo("/index").at(0).query, "fileName=v_1.ogg&time=1700000001");
    std::ifstream in(speech + "v_1.ogg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), ogg);

    // Present: at once, and nothing is sent.
    got.reset();
    WebUtil::downloadVoice(cb, "v_1", 1700000001);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, std::make_pair(true, speech + "v_1.ogg"));
    kit.settle();
    // The count is still one after the spare frames, so the second answer came from the file on
    // disk.
    EXPECT_EQ(web().requestsTo("/index").size(), 1u);

    struct Bad {
        const char* name;
        Route route;
    };
    // Each entry breaks one rule while the rest is in order: a valid Ogg body with status 404,
    // status 200 with a page, an Ogg start whose total size is kMaxVoiceBytes plus the length of
    // the clip, and a name that leaves the folder.
    const Bad bad[] = {
        {"v_404", Route{.status = 404, .body = ogg, .headers = {}}},
        {"v_html", Route{.status = 200, .body = "<html>login page</html>", .headers = {}}},
        {"v_huge", Route{.status = 200, .body = ogg + std::string(WebUtil::kMaxVoiceBytes, 'x'), .headers = {}}},
        {"../escape", Route{.status = 200, .body = ogg, .headers = {}}},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        web().route("GET", "/index", b.route);
        got.reset();
        const size_t before = web().requestsTo("/index").size();
        WebUtil::downloadVoice(cb, b.name, 1);
        ASSERT_TRUE(kit.pump([&] { return got.has_value(); }));
        EXPECT_FALSE(got->first);
        // For "../escape" this path lies beside the speech folder, so the check also covers a file
        // written outside it.
        EXPECT_FALSE(std::filesystem::exists(speech + b.name + ".ogg"));
        if (std::string(b.name).find('/') != std::string::npos) {
            EXPECT_EQ(web().requestsTo("/index").size(), before) << "a bad name never reaches a URL";
            EXPECT_TRUE(app().log().contains("voice file name refused"));
        }
    }
    // Listing the folder catches leftovers under any name, such as a temporary file from an
    // aborted download, which the checks by name above would miss.
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(speech)) {
        left.push_back(e.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{"v_1.ogg"}) << "no partial file stays behind";
}

TEST_F(WebUtilTest, ARefusedVoiceNameAnswersFalseOnTheNextFrameNotInsideTheCall) {
    std::vector<std::string> answers;
    WebUtil::downloadVoice([&](bool ok, const std::string&) { answers.push_back(ok ? "down ok" : "down false"); },
                           "a/../../b", 1);
    WebUtil::uploadVoice(
        app().dataDir() + "/x.ogg",
        [&](bool ok, const std::string&, const std::string&) { answers.push_back(ok ? "up ok" : "up false"); },
        ".hidden");
    EXPECT_TRUE(answers.empty());
    // Both refusals are delivered by this one frame and in the order of the calls, so a caller
    // sees the same asynchronous order as with a real transfer.
    app().frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"down false", "up false"}));
    kit.settle();
    EXPECT_TRUE(web().requests().empty());
}

TEST(VoiceNames, OnlyPlainAsciiNamesWithoutTraversal) {
    const std::pair<std::string, bool> cases[] = {
        {"123456_9005_1700000000.ogg", true},
        {"2026-12-26-10-30_event.ogg", true},
        {"a", true},
        {std::string(128, 'a'), true},
        {std::string(129, 'a'), false},
        {"", false},
        {".hidden", false},
        {"a..b", false},
        {"a/b", false},
        {"a\\b", false},
        {"a b", false},
        {"名字", false},
        {"a?b=c", false},
        {"a%2Fb", false},
    };
    // The length limit is inclusive: 128 characters pass and 129 do not. A dot is allowed inside a
    // name but not at its start or doubled, and "%" is refused so that an encoded slash such as
    // "a%2Fb" cannot get through.
    for (const auto& [name, ok] : cases) {
        EXPECT_EQ(WebUtil::isValidVoiceName(name), ok) << name;
        if (ok) {
            // Ties the name rule to the codec: if the accepted characters were widened to one that
            // encodeURL escapes, the name in the address would no longer match the file name.
            EXPECT_EQ(WebUtil::encodeURL(name), name) << "a valid name is sent as it stands";
        }
    }
}

TEST(WebJoins, TheFirstErrorOfARunOnAPhoneIsPostedWithItsLinesAndTheSecondIsNot) {
    WebKit kit(webkit::options("Android"), Start::Loaded);
    const std::string path = "/Api/ClientServer/clientBugLogs/g/5";
    // pcall catches the script error and returns a false result, and on Android the error is also
    // reported. The tab is there to show that the report turns it into four spaces.
    EXPECT_FALSE(pcall([] { error("first\tfailure"); }));
    EXPECT_FALSE(pcall([] { error("second failure"); }));
    ASSERT_TRUE(kit.pumpRequests(path));
    // Gives a report of the second error time to arrive, so that the count of one below means it
    // was held back and not just late.
    kit.settle();
    ASSERT_EQ(kit.web().requestsTo(path).size(), 1u);
    Fields args = kit.signedArgs(kit.web().requestsTo(path)[0]);
    std::map<std::string, std::string> m(args.begin(), args.end());
    // rfind with position 0 tests for a prefix only. What follows the message is the stack text,
    // which is not pinned here.
    EXPECT_EQ(lf(m["content"]).rfind("traceback:\nfirst    failure\n", 0), 0u) << m["content"];
    // The break is escaped twice: "\n" becomes %0D%0A in the argument list, and encoding that list
    // as the value of data turns each "%" into "%25".
    EXPECT_NE(kit.web().requestsTo(path)[0].body.find("%250D%250A"), std::string::npos)
        << "line breaks travel as %0D%0A inside data";
    EXPECT_TRUE(kit.app.log().contains(kit.web().baseUrl() + path + "?data="));
}

TEST(WebJoins, AnErrorOnWindowsIsNeverPosted) {
    WebKit kit(webkit::options("Windows"), Start::Loaded);
    EXPECT_FALSE(pcall([] { error("boom"); }));
    // The platform is the one difference from the test above, so these frames give a wrongly sent
    // report the chance to show up.
    kit.settle();
    EXPECT_TRUE(kit.web().requests().empty());
}

TEST(WebJoins, ADebugDumpIsUploadedAndItsResultShownLoggedAndToldToTheChat) {
    WebKit kit(webkit::options(), Start::Loaded);
    kit.web().route("POST", "/upload", Route{.status = 200, .body = "ok", .headers = {}});
    // The recorder has to listen before the dump starts, since the message is sent once and cannot
    // be read afterwards. It writes the event through the busText overload in the kit, as the
    // channel followed by the quoted text.
    BusRecorder rec(kit.app.bus(), Event::CHAT_FAKE_MSG);
    EventCollector& c = kit.app.ctx().eventCollector();
    c.startCollect();
    kit.app.frames(1);
    // Read after the collected frame and directly before endCollect, which starts the upload, so
    // it matches the time in the upload's query and in the address shown to the user.
    const std::string t = std::to_string(kit.app.clock().epochSeconds());
    c.endCollect();
    // The chat message follows the upload's answer, so waiting for it also makes sure the request
    // below is there.
    ASSERT_TRUE(kit.pump([&] { return !rec.lines.empty(); }));
    const FakeWebBackend::Request r = kit.web().requestsTo("/upload").at(0);
    ASSERT_EQ(r.parts.size(), 1u);
    EXPECT_EQ(r.parts[0].name, "inputfile");
    // The body is the plain text table of events, even though it travels under an .ogg name
    // through the voice upload.
    EXPECT_TRUE(r.parts[0].bytes.starts_with("frameIndex, object, listener"));
    const std::string name = r.queryFields().at(0).second;
    EXPECT_TRUE(name.ends_with("_event.ogg")) << name;
    // No signature is passed for a dump, so the query ends in an empty sign, as in the voice
    // upload without one.
    EXPECT_EQ(r.query, "file=" + name + "&time=" + t + "&sign=");
    const std::string text =
        "上传event信息文件: 结果:【true】 url:" + kit.web().baseUrl() + "/index?fileName=" + name + "&time=" + t;
    // One text serves chat, toast and log, so the three checks share it; the 6 is the channel
    // number of the message.
    EXPECT_EQ(rec.lines, std::vector<std::string>{"CHAT_FAKE_MSG 6 \"" + text + "\""});
    EXPECT_EQ(kit.app.toasts(), std::vector<std::string>{text});
    EXPECT_EQ(kit.app.log().at(0).back(), text);
}
