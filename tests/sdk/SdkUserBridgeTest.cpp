/*
 * Checks what the SdkUser operations send to the host on emulated Android, iOS and Windows, and
 * what they leave in the logs. Each test starts its own SdkKit, triggers operations directly or
 * through pay(), then reads the recorded host calls. fillRole supplies the role, server and user
 * that the payment record is built from, so tests that compare those fields run it before paying.
 * Android calls carry their data as one JSON string argument, while the iOS payment carries a
 * record of named fields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/global/GameConfig.h"
#include "core/global/GameManager.h"
#include "game/login/model/LoginManager.h"
#include "game/role/model/RoleManager.h"
#include "game/sdk/SdkInfo.h"
#include "game/sdk/SdkUser.h"
#include "sdk/SdkKit.h"

namespace {

using json = nlohmann::json;
constexpr const char* kUserSdk = "com/corvessa/tanlore/sdk/UserSdk";

// The own role, a server of the catalogue, chosen, and the SDK's user.
void fillRole(ClientFixture& app) {
    RoleBaseVo& role = app.module<RoleManager>().getRoleBaseVo();
    role.setID(123456789012);
    role.setName("剑客");
    role.setLevel(57);
    role.setVipLv(4);
    LoginManager& l = app.module<LoginManager>();
    // The pay record takes its serverName from this list, so the id entered here has to match the
    // one chosen on the next line.
    l.parseRecommendServerList(json::array({{{"srv_id", 9005}, {"srv_name", "九五服"}, {"domain", "1.2.3.4"}}}));
    l.setServerID(9005);
    SdkInfo::setUserId("sdk-user-1");
    SdkInfo::setAccessToken("ACCESS-1");
}

// The goods id 3001 and the price 6.5 go in as numbers; the Android record is expected to hold
// "3001" as text and 6.5 as a number.
void pay() { SdkUser::payGold("order-77", 10, "https://notify.invalid/n", "extra", 3001, "元宝", 6.5); }

// Only for records of plain values: std::get throws std::bad_variant_access on a field that holds
// a callback.
std::map<std::string, json> fieldsOf(const engine::HostRecord& r) {
    std::map<std::string, json> out;
    for (const auto& [k, v] : r) {
        out[k] = std::get<json>(v);
    }
    return out;
}

} // namespace

TEST(SdkUserBridge, OnAndroidTheOperationsCallTheAccountClass) {
    SdkKit k("Android");
    // Start-up registered the six callbacks, in their order.
    auto reg = k.host().callsOf("registerScriptFunc");
    // Registration happens during start-up, before the kit's mark, so it is read from the host's
    // full list; k.calls() would skip it.
    ASSERT_EQ(reg.size(), 1u);
    EXPECT_EQ(reg[0]->className, kUserSdk);
    EXPECT_EQ(reg[0]->signature, "(IIIIII)V");
    ASSERT_EQ(reg[0]->args.size(), 6u);
    for (const engine::HostArg& a : reg[0]->args) {
        EXPECT_TRUE(std::holds_alternative<engine::HostCallback>(a));
    }

    fillRole(k.app);
    // The 5 given here differs from the code 0 expected in the record below, which shows that this
    // argument is not what the record carries.
    SdkUser::loginRsp(5, "uid-9", "TOKEN-RSP");
    pay();
    SdkUser::showFCM();
    SdkUser::onBackGameEntranceBefore();
    struct Case {
        const char* method;
        const char* signature;
        size_t args;
    };
    const Case cases[] = {{"loginRsp", "(Ljava/lang/String;)V", 1},
                          {"payGold", "(Ljava/lang/String;)V", 1},
                          {"showFCM", "()V", 0},
                          {"onBackGameEntranceBefore", "()V", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        auto calls = k.calls(c.method);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0]->platform, "Android");
        EXPECT_EQ(calls[0]->className, kUserSdk);
        EXPECT_EQ(calls[0]->signature, c.signature);
        EXPECT_EQ(calls[0]->args.size(), c.args);
    }
    // The argument is a JSON value holding a string, and that string is itself JSON text, so it is
    // unwrapped first and then parsed.
    const json rsp = json::parse(std::get<json>(k.calls("loginRsp")[0]->args[0]).get<std::string>());
    EXPECT_EQ(rsp, (json{{"code", 0}, {"loginInfo", {{"uid", "uid-9"}, {"token", "TOKEN-RSP"}}}}));
    // The logged copy leaves the token out.
    ASSERT_TRUE(k.debugHas(DebugManager::DebugLogType::Login, "SDK登录返回 SdkUser.loginRsp"));
    // Absence means something only because the line before proved that the entry was written.
    EXPECT_FALSE(k.debugHas(DebugManager::DebugLogType::Login, "TOKEN-RSP"));
}

TEST(SdkUserBridge, OnIosTheOperationsCallUserSdkWithTheirRecords) {
    SdkKit k("iOS");
    auto reg = k.host().callsOf("registerScriptFunc");
    ASSERT_EQ(reg.size(), 1u);
    EXPECT_EQ(reg[0]->className, "UserSdk");
    ASSERT_TRUE(reg[0]->record);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *reg[0]->record) {
        keys.push_back(key);
        EXPECT_TRUE(std::holds_alternative<engine::HostCallback>(value)) << key;
    }
    // Comparing vectors fixes the order in which the record yields its keys, as well as their
    // names.
    EXPECT_EQ(keys, (std::vector<std::string>{"login", "logout", "pay", "switch"})) << "no network or fatigue";

    fillRole(k.app);
    // The iOS answer to loginRsp is not examined, a failure included.
    k.host().scriptAnswer("loginRsp", engine::HostResult{false, "ignored"});
    EXPECT_NO_THROW(SdkUser::loginRsp(0, "uid-9", "TOKEN-RSP"));
    pay();
    SdkUser::showFCM();
    SdkUser::onBackGameEntranceBefore();
    for (const char* m : {"loginRsp", "payGold", "showFCM", "onBackGameEntranceBefore"}) {
        SCOPED_TRACE(m);
        auto calls = k.calls(m);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0]->platform, "iOS");
        EXPECT_EQ(calls[0]->className, "UserSdk");
        // The equality works both ways: payGold must have a record, and the other three must have
        // none.
        EXPECT_EQ(calls[0]->record.has_value(), std::string(m) == "payGold") << "only the payment has a record";
    }
}

TEST(SdkUserBridge, OnWindowsNothingIsCalledAndTheConsoleShowsTheOperations) {
    SdkKit k("Windows");
    EXPECT_TRUE(k.host().calls().empty());
    EXPECT_TRUE(k.app.log().contains("SdkUser.registerScriptFunc")) << "start-up ran the bridges' init";
    // Drops the start-up lines, so the ones looked for below can come only from the calls that
    // follow.
    k.app.log().clear();
    SdkUser::loginRsp(0, "uid", "tok");
    SdkUser::showFCM();
    SdkUser::onBackGameEntranceBefore();
    pay();
    EXPECT_TRUE(k.host().calls().empty());
    for (const char* line : {"SdkUser.showFCM", "SdkUser.onBackGameEntranceBefore", "SdkUser.payGold"}) {
        EXPECT_TRUE(k.app.log().contains(line)) << line;
    }
}

TEST(SdkUserBridge, WithTheSdkLoginOffThePaymentIsNotMade) {
    for (const char* platform : {"Android", "Windows"}) {
        SCOPED_TRACE(platform);
        SdkKit k(platform);
        // Switched off after the client has started, so the setting has to be read when the
        // payment is made.
        k.app.ctx().config().SDKLogin = false;
        k.app.log().clear();
        pay();
        // Holds on Windows in any case, since nothing is called there; on that platform the two
        // log checks below carry the test.
        EXPECT_TRUE(k.calls("payGold").empty());
        EXPECT_FALSE(k.app.log().contains("SdkUser.payGold"));
        EXPECT_FALSE(k.debugHas(DebugManager::DebugLogType::Pay, "SdkUser.payGold"));
    }
}

TEST(SdkUserBridge, ThePayRecordCarriesEachFieldInItsType) {
    SdkKit k("Android");
    fillRole(k.app);
    pay();
    ASSERT_EQ(k.calls("payGold").size(), 1u);
    const json r = json::parse(std::get<json>(k.calls("payGold")[0]->args[0]).get<std::string>());
    // Whole-object equality fails on a missing or extra key and on a changed type, as 57 and "57"
    // are unequal in JSON. Only ratio and goodsMoney are numbers. The player id 123456789012 does
    // not fit in 32 bits, so a narrowing on the way would show.
    const json expected = {{"orderId", "order-77"},
                           {"ratio", 10},
                           {"notifyUrl", "https://notify.invalid/n"},
                           {"ext", "extra"},
                           {"goodsId", "3001"},
                           {"goldName", "元宝"},
                           {"userId", "sdk-user-1"},
                           {"serverId", "9005"},
                           {"serverName", "九五服"},
                           {"playerId", "123456789012"},
                           {"playerName", "剑客"},
                           {"playerLevel", "57"},
                           {"accessToken", "ACCESS-1"},
                           {"partyName", ""},
                           {"vip", "4"},
                           {"balance", ""},
                           {"currency", ""},
                           {"power", ""},
                           {"goodsMoney", 6.5}};
    EXPECT_EQ(r, expected);
    // The logged copy has no access token.
    ASSERT_TRUE(k.debugHas(DebugManager::DebugLogType::Pay, "SDK购买 SdkUser.payGold"));
    EXPECT_FALSE(k.debugHas(DebugManager::DebugLogType::Pay, "ACCESS-1"));

    // A server outside the catalogue has no name.
    k.app.module<LoginManager>().setServerID(4242);
    // Builds the record directly, with no host call to look up.
    const json outside = SdkUser::payRecord("o", 1, "", "", 1, "g", 1);
    EXPECT_EQ(outside["serverId"], "4242");
    // The key is left out altogether, unlike partyName or balance, which are present as empty
    // strings.
    EXPECT_FALSE(outside.contains("serverName"));
}

TEST(SdkUserBridge, TheIosPayRecordHasNoAccessTokenNorGoodsMoney) {
    SdkKit k("iOS");
    fillRole(k.app);
    pay();
    ASSERT_EQ(k.calls("payGold").size(), 1u);
    std::map<std::string, json> f = fieldsOf(*k.calls("payGold")[0]->record);
    // The 19 fields of the Android record less accessToken and goodsMoney. The count and the
    // contains checks come before the lookups below, because operator[] on a map inserts a missing
    // key.
    EXPECT_EQ(f.size(), 17u);
    EXPECT_FALSE(f.contains("accessToken"));
    EXPECT_FALSE(f.contains("goodsMoney"));
    EXPECT_EQ(f["playerId"], "123456789012");
    EXPECT_EQ(f["goodsId"], "3001");
    EXPECT_EQ(f["serverName"], "九五服");
}

TEST(SdkUserBridge, AFailingHostCallRaisesWithTheBridgesText) {
    SdkKit k("Android");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"payGold", pay},
        {"showFCM", [] { SdkUser::showFCM(); }},
        {"onBackGameEntranceBefore", [] { SdkUser::onBackGameEntranceBefore(); }},
        {"loginRsp", [] { SdkUser::loginRsp(0, "u", "t"); }},
    };
    for (const auto& [method, call] : cases) {
        SCOPED_TRACE(method);
        // The text names the method, so a match shows that the error came from this call's own
        // answer.
        k.host().scriptAnswer(method, engine::HostResult{false, std::string("refused by ") + method});
        try {
            call();
            // Reached only if the call returned normally. It records a failure without leaving the
            // test, so the remaining methods are still tried.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            // Searches for the host's text inside the message, leaving the bridge free to add
            // words around it.
            EXPECT_NE(std::string(e.what()).find(std::string("refused by ") + method), std::string::npos) << e.what();
        }
    }
}
