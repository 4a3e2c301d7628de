#include <gtest/gtest.h>

#include "core/global/CoreEvents.h"
#include "game/loading/LoadingEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "login/LoginKit.h"
#include "support/FakeWebBackend.h"

// Developer mode over real loopback sockets to both fakes: the servers from the web backend,
// the signed account login, a creation and the entry, a silent reconnect, then a kick.
TEST(LoginFlowEndToEnd, FromTheServerListIntoTheWorldThroughAReconnectAndBackAfterAKick) {
    LoginKit k;
    FakeWebBackend& web = k.app.web();
    const nlohmann::json servers = nlohmann::json::array({{{"srv_id", "4101"},
                                                           {"srv_name", "回环服"},
                                                           {"domain", "127.0.0.1"},
                                                           {"client_port", k.app.server().port()},
                                                           {"status", "1"}}});
    web.route("POST", "/ApiServerInfo/getSrvInfo/g/5",
              FakeWebBackend::Route{.status = 200,
                                    .body = nlohmann::json{{"status", 1}, {"data", servers}}.dump(),
                                    .headers = {}});

    // The developer screen sets the account; the entry screen asks for the recommended server.
    k.login().setUserName(std::string(loginkit::kAccount));
    k.login().requestRecommendServer([&](const LoginManager::ServerList& list) {
        if (!list.empty()) {
            k.login().setServerID(list.front()->getServerId());
        }
    });
    ASSERT_TRUE(k.pump([&] { return k.login().getServerID() == loginkit::kServerId; }));
    EXPECT_EQ(k.bus().only("OPEN_LOGIN_NOTICE_VIEW").size(), 1u);

    // The start press: connect, the signed login, an empty role list.
    ASSERT_TRUE(k.startToRoleList());
    EXPECT_FALSE(k.responder.badSign) << "the responder checked the developer sign";
    EXPECT_EQ(k.responder.logins, 1);
    EXPECT_TRUE(k.opened("LoginCreateRoleView"));
    const std::string sign = k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_LOGIN>()->sign();

    // A creation enters the new role.
    k.app.bus().dispatchEvent(Event::CREATE_ROLE, CreateRoleRecord{.name = "行者", .career = 1, .sex = 1, .camp = 3});
    ASSERT_TRUE(k.pump([&] { return k.opened("LoginLoadingView"); }));
    ASSERT_EQ(k.responder.roles.size(), 1u);
    const int64_t roleId = k.responder.roles[0].player_id();
    EXPECT_EQ(k.responder.lastRoleId, roleId);
    EXPECT_EQ(k.login().getSessionCode(), k.responder.sessionCode);
    // The role data fills the own role, as that service does after the entry.
    k.app.module<RoleManager>().getRoleBaseVo().setID(roleId);

    // The world loads under the cover: the game starts, the scene builds and is entered; the
    // full bar closes the cover and says so once.
    auto& bus = k.app.bus();
    k.bus().listen(Event::CLOSE_LOADING_VIEW);
    bus.dispatchEvent(Event::GAME_START);
    bus.dispatchEvent(Event::BUILD_SCENE_PROGRESS, int64_t{1}, int64_t{2});
    bus.dispatchEvent(Event::BUILD_SCENE_SUCCESS);
    bus.dispatchEvent(Event::ENTER_WORLD_COMP_CLIENT);
    bus.dispatchEvent(Event::ENTER_WORLD_COMP_SERVER);
    bus.dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    bus.dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    ASSERT_TRUE(k.pump([&] { return !k.opened("LoginLoadingView"); }));
    k.app.advance(1.0);
    EXPECT_EQ(k.bus().only("CLOSE_LOADING_VIEW").size(), 1u);

    // The link resets: the busy indicator, a silent reconnect and the re-login with the code.
    k.app.server().resetClient();
    ASSERT_TRUE(k.pump([&] { return k.opened("ReconnectView"); }));
    ASSERT_TRUE(k.pump([&] { return k.bus().only("RECONNECTED").size() == 1; }));
    auto re = k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_RELOGIN>();
    ASSERT_TRUE(re);
    EXPECT_EQ(re->session(), k.responder.sessionCode);
    EXPECT_EQ(re->player_id(), roleId);
    EXPECT_EQ(k.app.server().accepted(), 2);
    EXPECT_FALSE(k.opened("ReconnectView"));
    EXPECT_FALSE(k.opened("LoginLoadingView")) << "the windows were destroyed";
    EXPECT_TRUE(k.app.alerts().empty());

    // A kick: its alert, OK, back to login.
    SysProtocol::SC_SYS_KICK kick;
    kick.set_reason(1);
    k.app.server().send(kick);
    ASSERT_TRUE(k.pump([&] { return k.alert().isShown(); }));
    EXPECT_EQ(k.app.alerts(), std::vector<std::string>{"别处登录"});
    k.alert().pressOk();
    ASSERT_TRUE(k.pump([&] { return k.opened("LoginDetailView"); }));
    EXPECT_EQ(k.bus().only("GAME_RESTARTED").size(), 1u);

    // Nothing written holds the sign key, the login's sign or the session code.
    const std::vector<std::string> secrets{k.login().getSignKey(), sign, k.responder.sessionCode};
    for (const std::string& secret : secrets) {
        ASSERT_FALSE(secret.empty());
        for (const auto& line : k.app.log().lines) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
        for (const auto& e : k.app.module<DebugManager>().getLogListByType(DebugManager::DebugLogType::All)) {
            EXPECT_EQ(e.content.find(secret), std::string::npos) << e.content;
        }
    }
}
