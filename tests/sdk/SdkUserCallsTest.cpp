/*
 * Checks the calls that SdkUser makes to the platform host: which class and method, with which
 * signature, and what the role record holds. Phone starts a loaded client on a chosen platform and
 * counts only the host calls made after start-up. Android sends the record as JSON text in the
 * first argument, iOS as named fields, and Windows makes no call. The record is put together from
 * RoleManager, LoginManager, GameManager and SdkInfo, so a test fills those before it reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/global/GameConfig.h"
#include "core/utils/TimeUtil.h"
#include "engine/Engine.h"
#include "engine/host/HostBridge.h"
#include "game/debug/model/DebugManager.h"
#include "game/login/model/LoginManager.h"
#include "game/role/model/RoleManager.h"
#include "game/sdk/SdkInfo.h"
#include "game/sdk/SdkUser.h"
#include "game/shop/ShopConst.h"
#include "support/client/ClientFixture.h"

namespace {

using json = nlohmann::json;
constexpr const char* kSdkUserCallsTestUserSdk = "com/corvessa/tanlore/sdk/UserSdk";

// A started client plus the mark where its start-up calls end. The tests act through the static
// SdkUser functions and read the outcome here.
struct Phone {
    ClientFixture app;
    explicit Phone(const std::string& platform) : app(FixtureOptions{.platform = platform}, Start::Loaded) {
        // Has to come after the client is loaded, because start-up itself asks for the SDK login
        // and would otherwise be counted in calls("login").
        mSeen = host().calls().size();
    }
    engine::HostBridge& host() { return app.engine().host(); }
    // The calls of the method since start-up (which already asks for the SDK login).
    std::vector<const engine::HostCall*> calls(const char* method) {
        // Holds pointers to the host's recorded calls, not copies, so read them before causing
        // further calls.
        std::vector<const engine::HostCall*> out;
        for (size_t i = mSeen; i < host().calls().size(); ++i) {
            if (host().calls()[i].method == method) {
                out.push_back(&host().calls()[i]);
            }
        }
        return out;
    }
    size_t mSeen = 0;
    // The own role, a chosen server of the catalogue and the SDK user.
    void fill() {
        RoleBaseVo& role = app.module<RoleManager>().getRoleBaseVo();
        // The id needs more than 32 bits, so a record that narrowed it on the way would show a
        // different number.
        role.setID(123456789012);
        role.setName("剑客");
        role.setLevel(57);
        role.setVipLv(4);
        role.setCamp(2);
        role.setFight(98765);
        app.module<RoleManager>().getRoleVo().setAmount(ShopConst::CurrencyType::Gold, 3300);
        LoginManager& l = app.module<LoginManager>();
        // The catalogue entry comes with the same id that is chosen next; the record finds the
        // server's name through it, and an id outside the catalogue yields no name.
        l.parseRecommendServerList(json::array({{{"srv_id", 9005}, {"srv_name", "九五服"}, {"domain", "1.2.3.4"}}}));
        l.setServerID(9005);
        SdkInfo::setUserId("sdk-user-1");
        // 2021-03-04 in any device zone within a day of UTC.
        app.ctx().gameManager().setOpenServerTime(1614859200);
    }
};

// Undoes two layers: the argument is a JSON string, and its text is the record. It throws when the
// call has no argument or the argument is not JSON, which fails the test at that point.
json recordOf(const engine::HostCall& c) { return json::parse(std::get<json>(c.args.at(0)).get<std::string>()); }

} // namespace

TEST(SdkUserCalls, OnAndroidTheOperationsCallTheAccountClassWithTheirSignatures) {
    Phone p("Android");
    // Without a user id switchAccount would ask for a login instead, giving two login calls and no
    // switch.
    SdkInfo::setUserId("u-1");
    p.host().scriptAnswer("getUpdateLog", engine::HostResult{true, "line1\nline2"});
    SdkUser::login();
    SdkUser::switchAccount();
    SdkUser::roleReport(ReportRoleType::SERVER_PAGE);
    EXPECT_EQ(SdkUser::getHotupdateLog(), "line1\nline2");
    struct Case {
        const char* method;
        const char* className;
        const char* signature;
    };
    // The signatures are in JNI form: "()V" takes nothing and returns nothing,
    // "(Ljava/lang/String;)V" takes one text, "()Ljava/lang/String;" returns one. The class names
    // are compared exactly, three with slashes and one with dots.
    const Case cases[] = {{"login", kSdkUserCallsTestUserSdk, "()V"},
                          {"switchAccount", kSdkUserCallsTestUserSdk, "()V"},
                          {"saveRoleInfo", kSdkUserCallsTestUserSdk, "(Ljava/lang/String;)V"},
                          {"getUpdateLog", "com.corvessa.tanlore.TLApp", "()Ljava/lang/String;"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        auto calls = p.calls(c.method);
        // Stops the test when the call is absent, since calls[0] is read next.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0]->className, c.className);
        EXPECT_EQ(calls[0]->signature, c.signature);
        EXPECT_EQ(calls[0]->platform, "Android");
    }
    // Keeps only the part of a debug line before its first space, or the whole line if it has
    // none, so the data that follows the title does not matter here.
    std::vector<std::string> lines;
    for (const auto& e : p.app.module<DebugManager>().getLogListByType(DebugManager::DebugLogType::Login)) {
        lines.push_back(
            e.content.substr(0, e.content.find(' ') == std::string::npos ? e.content.size() : e.content.find(' ')));
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "请求SDK登录"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "请求SDK账号切换"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "角色上报"), lines.end());
}

TEST(SdkUserCalls, TheAndroidRoleRecordCarriesEachFieldInItsType) {
    Phone p("Android");
    p.fill();
    // Taken before the report, so the creation time can be checked as "not earlier than this"
    // without matching the clock exactly.
    const int64_t before = TimeUtil::getTimestamp();
    ASSERT_TRUE(SdkUser::roleReport(ReportRoleType::ROLE_CREATE_SUCCESS));
    json r = recordOf(*p.calls("saveRoleInfo").at(0));
    // Types count as much as values: ids, server and report type travel as text, while level,
    // money, VIP level, camp and fight are numbers.
    EXPECT_EQ(r["playerId"], "123456789012");
    EXPECT_EQ(r["playerName"], "剑客");
    EXPECT_EQ(r["serverId"], "9005");
    EXPECT_EQ(r["serverName"], "九五服");
    EXPECT_EQ(r["playerLevel"], 57);
    EXPECT_EQ(r["money"], 3300);
    EXPECT_EQ(r["viplv"], 4);
    ASSERT_TRUE(r["createRoleTime"].is_number());
    EXPECT_GE(r["createRoleTime"].get<int64_t>(), before);
    // Only an upgrade report carries a number here; other reports send the text "0".
    EXPECT_EQ(r["upLvTime"], "0");
    // The expected date goes through the same conversion in the device's zone, so the test gives
    // the same outcome wherever it runs.
    EXPECT_EQ(r["openServerTime"], TimeUtil::timeConversion(1614859200, "yyyy-mm-dd", TimeUtil::Zone::Device));
    EXPECT_EQ(r["campName"], 2);
    EXPECT_EQ(r["uid"], "sdk-user-1");
    EXPECT_EQ(r["fight"], 98765);
    EXPECT_EQ(r["type"], "3");
    // With the fourteen fields checked above, this makes an added field fail until a check for it
    // is written.
    EXPECT_EQ(r.size(), 14u);
}

TEST(SdkUserCalls, TheRoleRecordsDefaultsForWhatIsNotKnown) {
    // fill() is left out on purpose: role, server and open time stay as they are after start-up.
    Phone p("Android");
    const ReportRoleType types[] = {ReportRoleType::SERVER_PAGE,         ReportRoleType::ROLE_CREATE_PAGE,
                                    ReportRoleType::ROLE_CREATE_SUCCESS, ReportRoleType::ENTER_GAME,
                                    ReportRoleType::ROLE_UPGRADE,        ReportRoleType::EXIT_GAME};
    for (ReportRoleType t : types) {
        SCOPED_TRACE(static_cast<int>(t));
        // Asks the builder directly, without a host call, so the six report types can be tried on
        // one client.
        json r = SdkUser::androidRoleRecord(t);
        EXPECT_EQ(r["playerName"], "暂无");
        EXPECT_EQ(r["serverId"], "0");
        // The name is left out altogether when the server is unknown, unlike the other fields,
        // which fall back to a default.
        EXPECT_FALSE(r.contains("serverName"));
        EXPECT_EQ(r["openServerTime"], "0000-00-00");
        EXPECT_EQ(r["playerId"], "0");
        EXPECT_EQ(r["money"], 0);
        // Each of the two times is a number for one report type only: creation for
        // ROLE_CREATE_SUCCESS, level-up for ROLE_UPGRADE. The checks below expect the text "0" in
        // the other cases.
        EXPECT_EQ(r["createRoleTime"].is_number(), t == ReportRoleType::ROLE_CREATE_SUCCESS);
        EXPECT_EQ(r["upLvTime"].is_number(), t == ReportRoleType::ROLE_UPGRADE);
        if (!r["createRoleTime"].is_number()) {
            EXPECT_EQ(r["createRoleTime"], "0");
        }
        if (!r["upLvTime"].is_number()) {
            EXPECT_EQ(r["upLvTime"], "0");
        }
        EXPECT_EQ(r["type"], std::to_string(static_cast<int>(t)));
    }
    // A server outside the catalogue, an open time of 0 and an empty name.
    p.app.module<LoginManager>().setServerID(4242);
    // An open time of 0 is treated as not known, giving the zero date and not a day in 1970.
    p.app.ctx().gameManager().setOpenServerTime(0);
    p.app.module<RoleManager>().getRoleBaseVo().setName("");
    json r = SdkUser::androidRoleRecord(ReportRoleType::ENTER_GAME);
    EXPECT_EQ(r["serverId"], "4242");
    EXPECT_FALSE(r.contains("serverName"));
    EXPECT_EQ(r["openServerTime"], "0000-00-00");
    EXPECT_EQ(r["playerName"], "暂无");
}

TEST(SdkUserCalls, OnIosTheRoleRecordIsTheShortOneWithTheServerClock) {
    Phone p("iOS");
    p.fill();
    // The iOS time comes from the server clock, so it is set to a known value; the check below
    // allows for the clock moving on.
    p.app.ctx().gameManager().setServerTime(1700000000);
    ASSERT_TRUE(SdkUser::roleReport(ReportRoleType::EXIT_GAME));
    auto calls = p.calls("saveRoleInfo");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]->platform, "iOS");
    EXPECT_EQ(calls[0]->className, "UserSdk");
    // On iOS the data is in the call's record, not in args, so the test must stop here if there is
    // none.
    ASSERT_TRUE(calls[0]->record);
    std::map<std::string, json> fields;
    for (const auto& [k, v] : *calls[0]->record) {
        fields[k] = std::get<json>(v);
    }
    EXPECT_EQ(fields["type"], 1) << "the report type is not sent on iOS";
    EXPECT_EQ(fields["playerId"], "123456789012");
    EXPECT_EQ(fields["playerName"], "剑客");
    EXPECT_EQ(fields["serverId"], "9005");
    EXPECT_EQ(fields["serverName"], "九五服");
    EXPECT_EQ(fields["playerLevel"], 57);
    EXPECT_EQ(fields["money"], 3300);
    EXPECT_GE(fields["time"].get<int64_t>(), 1700000000);
    // Reading a missing key with [] adds a null entry to the map, so the value checks above are
    // what catch a missing field; the size catches an extra one.
    EXPECT_EQ(fields.size(), 8u);
    // The other operations on iOS.
    SdkUser::login();
    EXPECT_EQ(p.calls("login").size(), 1u);
    // The text is empty and, as the next line shows, the host was not even asked: the update log
    // is an Android call.
    EXPECT_EQ(SdkUser::getHotupdateLog(), "");
    EXPECT_TRUE(p.calls("getUpdateLog").empty());
}

TEST(SdkUserCalls, WithoutAnSdkUserTheSwitchStartsTheLogin) {
    Phone p("Android");
    SdkInfo::setUserId("");
    SdkUser::switchAccount();
    EXPECT_EQ(p.calls("login").size(), 1u);
    EXPECT_TRUE(p.calls("switchAccount").empty());
}

TEST(SdkUserCalls, WithoutAHostOrTheSdkLoginNothingIsCalled) {
    {
        // The inner block ends the Windows client before the Android one below is started.
        ClientFixture app(FixtureOptions{.platform = "Windows"}, Start::Loaded);
        const size_t before = app.engine().host().calls().size();
        SdkUser::login();
        SdkUser::switchAccount();
        // An empty result means that no report was attempted, which differs from the true of a
        // report that was sent.
        EXPECT_FALSE(SdkUser::roleReport(ReportRoleType::ENTER_GAME).has_value());
        EXPECT_EQ(SdkUser::getHotupdateLog(), "");
        EXPECT_EQ(app.engine().host().calls().size(), before);
    }
    Phone p("Android");
    // Even with a host present, switching the SDK login off in the configuration stops the role
    // report.
    p.app.ctx().config().SDKLogin = false;
    EXPECT_FALSE(SdkUser::roleReport(ReportRoleType::ENTER_GAME).has_value());
    EXPECT_TRUE(p.calls("saveRoleInfo").empty());
}

TEST(SdkUserCalls, AFailedHostCallIsAnErrorWithTheBridgesText) {
    Phone p("Android");
    p.host().scriptAnswer("saveRoleInfo", engine::HostResult{false, "no session"});
    try {
        // Written with try and catch because the message itself is checked: a caller must get the
        // host's own text, so a failed report throws and does not just return false.
        SdkUser::roleReport(ReportRoleType::ENTER_GAME);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("no session"), std::string::npos);
    }
}
