/*
 * Checks the login model from settings to server choice: token signing in developer and SDK mode,
 * the built-in, recommended and grouped server lists, role lists, random names, and how requests
 * are retried, refused or answered from memory. LoginManagerTest starts a fully loaded client,
 * while Made stops before the models exist so a test can still change the configuration they read.
 * Replies come from a fake backend: a test sets a route, calls the manager and pumps until its
 * callback has run. Counting requests on the fake shows whether an answer came from the network or
 * from a list already held.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/EventSet.h"
#include "core/common/UserStorage.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/http/Md5.h"
#include "game/debug/model/DebugManager.h"
#include "game/login/LoginEvents.h"
#include "game/login/model/LoginManager.h"
#include "game/loginStatics/LoginStaticsEvents.h"
#include "game/scene/LivethingConst.h"
#include "support/PeakMemory.h"
#include "support/ResFolder.h"
#include "web/WebTestKit.h"

namespace {

using Route = FakeWebBackend::Route;
using json = nlohmann::json;

// Routes and request counts both go by this path, so it must match the one the manager posts to;
// otherwise a count of requests would stay at zero.
const std::string kList = "/ApiServerInfo/getSrvInfo/g/5";

// The id is sent as text and the group as a number, which makes the parser cope with both forms in
// one entry.
json server(int64_t id, int64_t group, const std::string& name = "s") {
    return {{"srv_id", std::to_string(id)}, {"srv_type", group}, {"srv_name", name}, {"domain", "10.1.0.1"}};
}

// Status 1 marks an accepted reply. Status 0 makes the manager refuse it even when the data is
// well formed.
std::string reply(const json& data, int status = 1) { return json{{"status", status}, {"data", data}}.dump(); }

std::vector<int64_t> ids(const LoginManager::ServerList& list) {
    std::vector<int64_t> out;
    for (const auto& s : list) {
        out.push_back(s->getServerId());
    }
    return out;
}

// A client whose models are made after the test chose its settings.
struct Made {
    ClientFixture app;
    // Start::Run leaves the models unmade. The settings are then changed, and finishLoading()
    // creates the models, which read them. The check in between guards that order: had
    // LoginManager existed already, a changed setting would come too late and the test would be
    // looking at the default behaviour.
    explicit Made(FixtureOptions o, const std::function<void(GameConfig&)>& settings = {})
        : app(std::move(o), Start::Run) {
        EXPECT_EQ(app.ctx().modules().find<LoginManager>(), nullptr) << "made before the settings were chosen";
        if (settings) {
            settings(app.ctx().config());
        }
        app.finishLoading();
    }
    LoginManager& login() { return app.module<LoginManager>(); }
};

struct LoginManagerTest : ::testing::Test {
    WebKit kit{webkit::options(), Start::Loaded};
    LoginManager& login() { return kit.app.module<LoginManager>(); }
    FakeWebBackend& web() { return kit.web(); }
    // The `type` and `srv_group` of each server-list request, in order.
    std::vector<std::string> listRequests() {
        std::vector<std::string> out;
        for (const auto& r : web().requestsTo(kList)) {
            std::map<std::string, std::string> m;
            for (const auto& [k, v] : kit.signedArgs(r)) {
                // Arguments go into a map so they can be looked up by name, whatever order they
                // were sent in.
                m[k] = v;
            }
            // A missing argument becomes an empty string, so a recommended-list request, which has
            // no group, reads "recommend_srv_list:" while a page of group 4 reads
            // "groups_srv_list:4".
            out.push_back(m["type"] + ":" + m["srv_group"]);
        }
        return out;
    }
};

struct LoginManagerTestEar : Lifetime {
    int camps = 0;
    void onCamp() { ++camps; }
};

} // namespace

TEST_F(LoginManagerTest, OriginServerAndAccountFallBackToTheChosenOnes) {
    login().setServerID(12);
    login().setUserName("acct");
    // Absent, zero and negative origins all fall back to server 12; only a positive one, here 7,
    // is used as given.
    const std::pair<std::optional<int64_t>, std::optional<int64_t>> cases[] = {{std::nullopt, 12},
                                                                               {0, 12},
                                                                               {-3, 12},
                                                                               {7, 7}};
    for (const auto& [origin, expected] : cases) {
        login().setOriginServerID(origin);
        EXPECT_EQ(login().getOriginServerID(), expected);
    }
    // No origin account has been set yet, so the user name stands in for it.
    EXPECT_EQ(login().getOriginAccount(), "acct");
    login().setOriginAccount("other");
    EXPECT_EQ(login().getOriginAccount(), "other");
}

TEST_F(LoginManagerTest, SettingTheServerAndTheFactionTellTheirListeners) {
    BusRecorder rec(kit.app.bus(), Event::CHECK_LOGIN_NOTICE_VIEW);
    LoginManagerTestEar ear;
    login().addEventListener<&LoginManagerTestEar::onCamp>(LoginManager::LocalEvent::RECOMMEND_CAMP_CHANGE, &ear);
    login().setServerID(3);
    login().setRecommendCamp(2);
    // The same value a second time still notifies: the setter doesn't compare with the old one,
    // hence two calls to the ear below.
    login().setRecommendCamp(2);
    EXPECT_EQ(rec.lines, std::vector<std::string>{"CHECK_LOGIN_NOTICE_VIEW"});
    EXPECT_EQ(ear.camps, 2);
    EXPECT_EQ(login().getRecommendCamp(), 2);
    login().removeEventListener<&LoginManagerTestEar::onCamp>(LoginManager::LocalEvent::RECOMMEND_CAMP_CHANGE, &ear);
}

TEST(LoginManagerModes, DeveloperModeSignsWithTheKeyOfTheDevelopmentSettings) {
    // Turning SDKLogin off selects the mode in which the client computes its own token from
    // account, time and key.
    Made m(webkit::options(), [](GameConfig& c) { c.SDKLogin = false; });
    LoginManager& l = m.login();
    EXPECT_EQ(l.getLoginAdult(), 0);
    EXPECT_EQ(l.getLoginTime(), m.app.clock().epochSeconds());
    // In this mode the login time isn't stored; it follows the clock, so it differs after the
    // advance.
    m.app.clock().advanceMs(5000);
    EXPECT_EQ(l.getLoginTime(), m.app.clock().epochSeconds()) << "the device clock, read each time";
    // The key shipped in res/dev.json, checked against an independent digest.
    EXPECT_EQ(l.calcLoginToken(7, "acct-1", 1700000000, 1), "e64176650c0169843795400af41f2f8a");
    // The two calls differ only in platform id (99 and 7) and adult flag (absent and 0), and the
    // tokens are equal.
    EXPECT_EQ(l.calcLoginToken(99, "acct-1", 1700000000, std::nullopt), l.calcLoginToken(7, "acct-1", 1700000000, 0))
        << "platform id and adult flag take no part";
}

TEST(LoginManagerModes, TheDeveloperSignIsTheMd5OfAccountTimeAndKey) {
    // Account, time and key joined make the 80-digit text of RFC 1321's last test vector.
    const std::string key = "789012345678901234567890";
    // Replaces the development settings with a key of 24 digits, the length the manager insists
    // on.
    Made m(webkit::options("Windows", {{"dev.json", json{{"devSignKey", key}}.dump()}}),
           [](GameConfig& c) { c.SDKLogin = false; });
    // 46 digits of account, 10 of time and 24 of key make the 80. The time, 7890123456, is above
    // the 32-bit range, so cutting it short anywhere on the way would change the digest.
    EXPECT_EQ(m.login().calcLoginToken(0, "1234567890123456789012345678901234567890123456", 7890123456, 0),
              "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(LoginManagerModes, SdkModeAnswersTheStoredTokenAndTheBackendsValues) {
    Made m(webkit::options());
    LoginManager& l = m.login();
    EXPECT_EQ(l.getToken(), "") << "the token starts empty in SDK mode";
    EXPECT_EQ(l.getSignKey(), "");
    l.setLoginToken("backend-token");
    l.setLoginAdult(1);
    l.setLoginTime(1690000000);
    // The arguments are ignored here; the stored backend token is returned whatever is passed.
    EXPECT_EQ(l.calcLoginToken(7, "acct", 1, 0), "backend-token");
    EXPECT_EQ(l.getLoginAdult(), 1);
    EXPECT_EQ(l.getLoginTime(), 1690000000);
}

TEST(LoginManagerModes, WithoutTheDevelopmentSettingsOneErrorLineAndAnEmptyKey) {
    {
        // The file is removed from a copy, so other tests still find their development settings.
        ShippedResCopy res;
        std::filesystem::remove(res.dir.path() + "/dev.json");
        Made m(FixtureOptions{.resDir = res.dir.path()}, [](GameConfig& c) { c.SDKLogin = false; });
        EXPECT_EQ(m.login().getSignKey(), "");
        // With an empty key only account "a" and time 1 are joined, which is the digest of "a1".
        EXPECT_EQ(m.login().calcLoginToken(0, "a", 1, 0), engine::md5Hex("a1"));
        size_t lines = 0;
        for (const std::string& l : m.app.log().at(0)) {
            // Adds 1 for a line that mentions the file and 0 otherwise. The total must be exactly
            // one: the problem is reported, but not again at each later use of the key.
            lines += l.find("dev.json") != std::string::npos;
        }
        EXPECT_EQ(lines, 1u);
    }
    // A key that is not 24 characters is refused the same way.
    Made shortKey(webkit::options("Windows", {{"dev.json", json{{"devSignKey", "short"}}.dump()}}),
                  [](GameConfig& c) { c.SDKLogin = false; });
    EXPECT_EQ(shortKey.login().getSignKey(), "");
}

TEST(LoginManagerModes, TheBuiltInServersLoadOnlyWithTheLocalListShown) {
    {
        // With the default settings the local list is hidden, and neither the local list nor the
        // general one contains anything.
        Made hidden(webkit::options());
        EXPECT_TRUE(hidden.login().getLocalServerList().empty());
        EXPECT_TRUE(hidden.login().getServerList().empty());
    }

    Made shown(webkit::options(), [](GameConfig& c) { c.HideLocalServerList = false; });
    const LoginManager& l = shown.login();
    ASSERT_EQ(l.getLocalServerList().size(), 21u);
    EXPECT_EQ(l.getServerList().size(), 21u);
    EXPECT_EQ(l.getLocalServerMap().size(), 21u);
    std::set<std::string> domains;
    for (const auto& s : l.getLocalServerList()) {
        EXPECT_EQ(s->getPfId(), 3);
        EXPECT_EQ(s->getChannel(), 3);
        EXPECT_EQ(s->getSubChannel(), 0);
        EXPECT_EQ(s->getStatus(), 1);
        EXPECT_EQ(s->getStyleStatus(), 0);
        EXPECT_GT(s->getClientPort(), 0);
        EXPECT_FALSE(s->getServerName().empty());
        // Compares addresses, not contents: the list and the lookup by id share one object, so a
        // change made through either is seen by both.
        EXPECT_EQ(l.getServerInfoById(s->getServerId()), s.get());
        domains.insert(s->getDomain());
    }
    // A set drops repeats, so 21 entries left over means that no two built-in servers share a
    // domain.
    EXPECT_EQ(domains.size(), 21u);
}

TEST(LoginManagerModes, TheListReplacesAnEarlierEntryOfTheSameIdInTheMapsOnly) {
    // Id 1 appears twice. The list keeps both entries in order, while the map keeps one per id and
    // the later one wins, so looking up 1 finds "again".
    json servers = json::array({server(1, 0, "first"), server(2, 0), server(1, 0, "again")});
    Made m(webkit::options("Windows", {{"dev.json", json{{"devServers", servers}}.dump()}}),
           [](GameConfig& c) { c.HideLocalServerList = false; });
    EXPECT_EQ(ids(m.login().getLocalServerList()), (std::vector<int64_t>{1, 2, 1}));
    EXPECT_EQ(m.login().getLocalServerMap().size(), 2u);
    EXPECT_EQ(m.login().getServerNameByID(1), "again");
}

TEST(ServerInfoVoIcon, StatusAndDisplayStatusChooseTheIcon) {
    struct Case {
        json status, style;
        int icon;
    };
    // With status 1, display status 2 gives icon 1, 1 gives icon 2 and 0 gives icon 3. Any other
    // display status, such as 3 or null, and any row with status 0, give icon 4. Text and numbers
    // are treated alike.
    const Case cases[] = {{"1", "2", 1}, {0, 0, 4}, {1, 3, 4}, {1, 0, 3}, {"1", 1, 2}, {"0", 2, 4}, {1, nullptr, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(ServerInfoVo::calcStautsIcon(c.status, c.style),
                  "login.ServerStateIcon" + std::to_string(c.icon) + ".png")
            << c.status << " " << c.style;
    }
    ServerInfoVo vo;
    // Only some fields are supplied. Grayscale then reads 0, while the platform id stays empty, so
    // the caller can tell that it was not sent.
    vo.parseData({{"srv_id", "88"}, {"status", "1"}, {"style_status", "1"}, {"cdn", "https://cdn/x"}});
    EXPECT_EQ(vo.getServerId(), 88);
    EXPECT_EQ(vo.getShowStatus(), "login.ServerStateIcon2.png");
    EXPECT_EQ(vo.getIsGrayscale(), 0);
    EXPECT_EQ(vo.getPfId(), std::nullopt);
}

TEST_F(LoginManagerTest, ServersWithRolesSkipHiddenEntriesAndCountRoles) {
    EXPECT_EQ(login().getPlayerNumByServerId(12), 0) << "before the reply";
    // Server 12 carries its own description and two roles. Server 13 has a role but no srv_info,
    // which marks it as hidden, so it must leave no trace in the counts or the catalogue. The
    // second role gives its numbers as text and omits the name.
    json entries = {
        {"12",
         {{"srv_info", server(12, 1, "twelve")},
          {"player_info", json::array({{{"player_id", 501}, {"player_name", "a"}, {"level", 30}, {"mSex", 2}},
                                       {{"player_id", "502"}, {"level", "7"}}})}}},
        {"13", {{"player_info", json::array({{{"player_id", 601}}})}}},
    };
    login().parsePlayerServerList(entries);
    EXPECT_EQ(login().getPlayerNumByServerId(12), 2);
    EXPECT_EQ(login().getPlayerNumByServerId(13), 0);
    EXPECT_EQ(login().getServerInfoById(13), nullptr) << "a hidden server adds nothing to the catalogue";
    EXPECT_EQ(login().getServerNameByID(12), "twelve");
    const MyPlayerInfoVo* mine = login().getMyPlayerInfoByServerId(12);
    ASSERT_NE(mine, nullptr);
    // Roles are keyed by their id, so the one sent as the text "502" is found under the number
    // 502.
    EXPECT_EQ(mine->playerList.at(501).getSex(), 2);
    EXPECT_EQ(mine->playerList.at(502).getLevel(), 7);
    EXPECT_EQ(ids(login().getPlayerListServer()), std::vector<int64_t>{12});
}

TEST_F(LoginManagerTest, AShorterRoleListToastsAndAClearedOneDoesNot) {
    auto roles = [](int n) {
        std::vector<pt::pt_login_player> list(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            list[static_cast<size_t>(i)].set_player_id(100 + i);
            list[static_cast<size_t>(i)].mutable_player_display()->set_hair(3);
        }
        return list;
    };
    // No value means that no list has come yet. After clearPlayerList() there is a value that is
    // empty, and the two states must not be confused.
    EXPECT_FALSE(login().getPlayerList().has_value());
    login().setPlayerList(roles(3));
    login().setPlayerList(roles(3));
    // Three roles to three stays silent; three to two is taken as a deletion and raises the toast.
    login().setPlayerList(roles(2));
    kit.app.frames(1);
    EXPECT_EQ(kit.app.toasts(), std::vector<std::string>{"删除成功"});
    // Going from two to none through the clearing call isn't a deletion. It also resets the
    // comparison, so the single role set next counts as growth from zero and not as a drop from
    // two.
    login().clearPlayerList();
    EXPECT_TRUE(login().getPlayerList()->empty());
    login().setPlayerList(roles(1));
    // Thirty frames leave room for a late toast, so the unchanged list shows that none was raised.
    kit.app.frames(30);
    EXPECT_EQ(kit.app.toasts(), std::vector<std::string>{"删除成功"});
    EXPECT_EQ(login().getPlayerList()->at(0).player_display().hair(), 3) << "records stay as received";
}

TEST(LoginManagerNames, AColumnEndsAtItsFirstEmptyRowAndAnEmptyColumnGivesNothing) {
    std::string table = "return {\n";
    // Six rows with two gaps: name1 is empty in row 4, so rows 1 to 3 count and the later ones are
    // ignored, and name4 is empty in row 1, so the whole column counts as zero. The index array
    // must therefore read 3, 6, 6, 0, 6, 6.
    for (int row = 1; row <= 6; ++row) {
        std::string n1 = row == 4 ? "" : "A" + std::to_string(row);
        std::string n4 = row == 1 ? "" : "D" + std::to_string(row);
        table += "{ name1 = \"" + n1 + "\", name2 = \"B" + std::to_string(row) + "\", name3 = \"C\", name4 = \"" + n4 +
                 "\", name5 = \"E\", name6 = \"F\" },\n";
    }
    table += "}\n";
    Made m(webkit::options("Windows", {{"config/random_name.tbl", table}}));
    LoginManager& l = m.login();
    EXPECT_EQ(l.getRandomNameMaxIndex(), (std::array<int64_t, 6>{3, 6, 6, 0, 6, 6}));
    std::set<std::string> firsts, seconds;
    // The draws are random, so the loop is long enough that missing one of six second parts, or
    // one of three first parts, is practically impossible.
    for (int i = 0; i < 400; ++i) {
        std::string name = l.getRandonNameBySex(LivethingConst::Sex::Man);
        // A man's name joins columns 1 to 3: two characters, two and one, such as "A2B5C". This is
        // why the parts can be cut out at offsets 0 and 2.
        ASSERT_EQ(name.size(), 5u) << name;
        firsts.insert(name.substr(0, 2));
        seconds.insert(name.substr(2, 2));
    }
    EXPECT_EQ(firsts, (std::set<std::string>{"A1", "A2", "A3"}));
    EXPECT_EQ(seconds.size(), 6u);
    // A woman's name uses columns 4 to 6. The empty fourth adds nothing, so the result is always
    // "EF".
    EXPECT_EQ(l.getRandonNameBySex(LivethingConst::Sex::Woman), "EF");
    EXPECT_TRUE(m.app.log().contains("random_name: column name4 has no usable row"));
}

TEST_F(LoginManagerTest, TheShippedNameTableGivesNamesOfThreePartsForBothSexes) {
    for (int sex : {LivethingConst::Sex::Man, LivethingConst::Sex::Woman}) {
        std::string name = login().getRandonNameBySex(sex);
        // size() counts bytes, and each of these characters takes three in UTF-8.
        EXPECT_EQ(name.size(), 9u) << name; // three CJK characters
    }
    for (int64_t last : login().getRandomNameMaxIndex()) {
        EXPECT_GT(last, 0);
    }
}

TEST_F(LoginManagerTest, RecommendedServersAskedTwiceBeforeAReplySendTwoRequestsThenAnswerAtOnce) {
    web().route(
        "POST", kList,
        Route{.status = 200, .body = reply(json::array({server(5, 1), server(6, 1)})), .headers = {}, .delayPolls = 3});
    // The delay on the route holds the first reply back, so the second ask is made while nothing
    // has been stored yet and has to send a request of its own.
    BusRecorder rec(kit.app.bus(), Event::SEND_LOGIN_STATICS);
    std::vector<std::vector<int64_t>> got;
    auto cb = [&](const LoginManager::ServerList& l) { got.push_back(ids(l)); };
    login().getServerListData("Recommend", cb);
    login().getServerListData("Recommend", cb);
    ASSERT_TRUE(kit.pump([&] { return got.size() == 2; }));
    EXPECT_EQ(listRequests(), (std::vector<std::string>{"recommend_srv_list:", "recommend_srv_list:"}));
    EXPECT_EQ(got[0], (std::vector<int64_t>{5, 6}));
    // Answered inside the call, without pumping, because the recommended list is held by now.
    login().getServerListData("Recommend", cb);
    EXPECT_EQ(got.size(), 3u) << "at once from the list";
    kit.settle();
    EXPECT_EQ(web().requestsTo(kList).size(), 2u);
    // Two asks that went to the network leave two entries for each code; the third, answered from
    // memory, leaves none.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"SEND_LOGIN_STATICS anchor 5", "SEND_LOGIN_STATICS anchor 5",
                                                   "SEND_LOGIN_STATICS anchor 6", "SEND_LOGIN_STATICS anchor 6"}));
    // No server was chosen, so the first recommended one is taken.
    EXPECT_EQ(login().getAdjustServerID(), 5);
}

TEST_F(LoginManagerTest, AGroupPageWithAnEmptyListAsksEveryTime) {
    // An accepted reply without servers. The group gets its mark, yet a mark alone isn't enough to
    // answer from memory, so three asks make three requests.
    web().route("POST", kList, Route{.status = 200, .body = reply(json::array()), .headers = {}});
    int answers = 0;
    for (int i = 1; i <= 3; ++i) {
        login().getServerListData("4", [&](const LoginManager::ServerList& l) {
            EXPECT_TRUE(l.empty());
            ++answers;
        });
        ASSERT_TRUE(kit.pump([&] { return answers == i; }));
        EXPECT_EQ(login().getHadRequestGroup().at(4), 1);
    }
    EXPECT_EQ(listRequests(), std::vector<std::string>(3, "groups_srv_list:4"));

    // A group that has servers and a mark answers from the catalogue.
    web().route("POST", kList, Route{.status = 200, .body = reply(json::array({server(41, 9)})), .headers = {}});
    std::vector<int64_t> got;
    login().getServerListData("9", [&](const LoginManager::ServerList& l) { got = ids(l); });
    ASSERT_TRUE(kit.pump([&] { return !got.empty(); }));
    // Emptied so the next check can only pass if the second ask fills it during the call itself.
    got.clear();
    login().getServerListData("9", [&](const LoginManager::ServerList& l) { got = ids(l); });
    EXPECT_EQ(got, std::vector<int64_t>{41});
    // Three for the empty group and one for group 9; the repeat for group 9 added none.
    EXPECT_EQ(web().requestsTo(kList).size(), 4u);
    EXPECT_EQ(ids(login().getServerList()), std::vector<int64_t>{41});
}

TEST_F(LoginManagerTest, AFailingListRequestGoesOutAtMostFourTimesThenFailsOnce) {
    // The device reported the step before, so no login-step upload shares the fake's
    // connections: a request on a reused connection that closes unanswered goes again.
    kit.app.game().userStorage().setValueBool("uploadLoginStepKey" +
                                                  std::to_string(LoginStaticsConst::AnchorType::ReqServerList_2.code),
                                              true);
    web().route("POST", kList, Route{.status = 200, .body = "", .headers = {}, .mode = FakeWebBackend::Mode::Close});
    int answers = 0, failures = 0;
    login().requestCertainGroupServerList(
        8, [&](const LoginManager::ServerList&) { ++answers; }, [&] { ++failures; });
    // Zero marks a request that is on its way; an accepted reply turns it into 1, and the final
    // failure removes the entry.
    EXPECT_EQ(login().getHadRequestGroup().at(8), 0);
    ASSERT_TRUE(kit.pump([&] { return failures == 1; }));
    // Goes on pumping after the failure, so a fifth request or a second failure callback would be
    // counted.
    kit.settle(30);
    // The first attempt and three retries. Each retry also writes a line to the login log, which
    // is counted below.
    EXPECT_EQ(web().requestsTo(kList).size(), 4u);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(login().getHadRequestGroup().contains(8)) << "the last request sent was a retry";

    std::vector<std::string> lines;
    for (const auto& e : kit.app.module<DebugManager>().getLogListByType(DebugManager::DebugLogType::Login)) {
        lines.push_back(e.content);
    }
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.starts_with("requestCertainGroupServerList\t8\tretry");
                            }),
              3);
}

TEST_F(LoginManagerTest, ARefusedReplyIsNotRetriedAndFailsOnce) {
    // The data is a valid server list and only the status is 0, so the refusal must come from the
    // status.
    web().route("POST", kList, Route{.status = 200, .body = reply(json::array({server(5, 1)}), 0), .headers = {}});
    int answers = 0, failures = 0;
    login().requestRecommendServer([&](const LoginManager::ServerList&) { ++answers; }, [&] { ++failures; });
    ASSERT_TRUE(kit.pump([&] { return failures == 1; }));
    kit.settle();
    // A refusal is an answer, so asking again is pointless; retries are for requests that got no
    // usable transfer.
    EXPECT_EQ(web().requestsTo(kList).size(), 1u);
    EXPECT_EQ(answers, 0);
    // Server 5 was in the refused reply and must not have been stored.
    EXPECT_FALSE(login().getRecommendServerList().has_value());

    // A page that is not JSON is a refusal too, and raises nothing.
    web().route("POST", kList, Route{.status = 502, .body = "<html>bad gateway</html>", .headers = {}});
    login().requestRecommendServer([&](const LoginManager::ServerList&) { ++answers; }, [&] { ++failures; });
    ASSERT_TRUE(kit.pump([&] { return failures == 2; }));
    EXPECT_EQ(answers, 0);
}

// A list nested past the bound is refused as invalid at once; one too large to receive fails as
// a transfer and is retried like any; neither is held, and the frames go on.
TEST_F(LoginManagerTest, HostileServerListsFailWithoutBeingHeld) {
    // Balanced brackets, 200000 deep, about 400 KB in all. It stays below the size limit, so it is
    // received whole and then rejected by the depth bound while parsing.
    const std::string deep = R"({"status":1,"data":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    // A name of 2097152 bytes puts the reply above the limit of 1048576, so it fails during the
    // transfer, before any parsing.
    const std::string huge = reply(json::array({server(5, 1, std::string(size_t{2} << 20, 'n'))}));
    struct Case {
        const char* name;
        Route route;
        size_t requests;
    };
    // The last number is the requests expected: one for a reply rejected as invalid, and one plus
    // kMaxRetries where the transfer fails.
    const Case cases[] = {
        {"nested 200000 deep", Route{.status = 200, .body = deep, .headers = {}}, 1},
        {"a list of 2 MiB", Route{.status = 200, .body = huge, .headers = {}}, 1 + LoginManager::kMaxRetries},
        {"an endless list", Route{.status = 200, .body = "", .headers = {}, .mode = FakeWebBackend::Mode::Endless},
         1 + LoginManager::kMaxRetries},
    };
    // Taken after the large strings are built, so their own memory isn't charged to the client.
    // The value is a peak and can only rise, so the difference covers all the cases together.
    const int64_t before = peakResidentBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        web().route("POST", kList, c.route);
        // The fake keeps the requests of earlier cases, so each case counts from where the last
        // one stopped.
        const size_t sent = web().requestsTo(kList).size();
        int answers = 0, failures = 0;
        login().requestRecommendServer([&](const LoginManager::ServerList&) { ++answers; }, [&] { ++failures; });
        ASSERT_TRUE(kit.pump([&] { return failures == 1; }));
        kit.settle();
        EXPECT_EQ(web().requestsTo(kList).size() - sent, c.requests);
        EXPECT_EQ(answers, 0);
        EXPECT_FALSE(login().getRecommendServerList().has_value());
    }
    EXPECT_TRUE(kit.app.log().contains("reply larger than 1048576 bytes"));
    // 64 MiB leaves room for ordinary work, while an endless reply that was being collected would
    // go past it.
    EXPECT_LT(peakResidentBytes() - before, int64_t{64} << 20);
}

TEST_F(LoginManagerTest, AnAdjustedServerComesFromTheRecommendedThenTheGeneralList) {
    EXPECT_EQ(login().getAdjustServerID(), std::nullopt) << "no server at all";
    // Goes into the general list only. The recommended list is still empty, which makes the last
    // general entry, 22, the choice.
    login().parseWebServerList(2, json::array({server(21, 2), server(22, 2)}));
    BusRecorder rec(kit.app.bus(), Event::CHECK_LOGIN_NOTICE_VIEW);
    EXPECT_EQ(login().getAdjustServerID(), 22) << "the last of the general list";
    // An id that no list contains, so the next question has to pick a replacement.
    login().setServerID(999);
    login().parseRecommendServerList(json::array({server(31, 3), server(32, 3)}));
    EXPECT_EQ(login().getAdjustServerID(), 31) << "the first recommended one";
    // Asking also stores the choice: the server id has changed from 999 to 31 without the setter
    // being called.
    EXPECT_EQ(login().getServerID(), 31);
    login().setServerID(21);
    EXPECT_EQ(login().getAdjustServerID(), 21) << "a known server stays";
    // The two setServerID calls, with 999 and 21. The replacements made inside getAdjustServerID()
    // send no event, so a view that listens for it won't hear of them.
    EXPECT_EQ(rec.lines.size(), 2u) << "only the setter tells";
    EXPECT_EQ(ids(login().getServerListByGroup(3)).size(), 2u);
    EXPECT_EQ(login().getWebServerCdnByID(404), std::nullopt);
}

TEST_F(LoginManagerTest, GroupsAndLocalPagesAnswerAtOnce) {
    // One id is text and the other a number, and the second entry has no name, which must read as
    // an empty string.
    login().parseWebServerListGroup(json::array({{{"srv_type", "3"}, {"type_name", "新区"}}, {{"srv_type", 4}}}));
    ASSERT_TRUE(login().getServerGroupList().has_value());
    EXPECT_EQ(login().getServerGroupList()->at(0).getGroupId(), 3);
    EXPECT_EQ(login().getServerGroupList()->at(0).getGroupName(), "新区");
    EXPECT_EQ(login().getServerGroupList()->at(1).getGroupName(), "");
    int answers = 0;
    // Adds 1 only if the callback runs during the call and the list is empty, so the total counts
    // both conditions at once.
    login().getServerListData("LocalServer", [&](const LoginManager::ServerList& l) { answers += l.empty(); });
    login().getServerListData("PlayerList", [&](const LoginManager::ServerList& l) { answers += l.empty(); });
    EXPECT_EQ(answers, 2);
    // With web lists switched off, even the pages that normally go to the network answer
    // immediately with an empty list.
    kit.app.ctx().config().ReqWebServerList = false;
    login().getServerListData("Recommend", [&](const LoginManager::ServerList& l) { answers += l.empty(); });
    login().getServerListData("7", [&](const LoginManager::ServerList& l) { answers += l.empty(); });
    EXPECT_EQ(answers, 4);
    kit.settle();
    // Settling first gives a request that was queued by mistake time to reach the fake.
    EXPECT_TRUE(web().requests().empty());
}
