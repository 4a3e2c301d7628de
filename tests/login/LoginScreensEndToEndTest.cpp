#include <gtest/gtest.h>

#include "engine/ui/EditBox.h"
#include "engine/ui/GridView.h"
#include "login/LoginScreensKit.h"

using screenskit::json;
using screenskit::server;

// Developer mode over real loopback sockets to both fakes: the account typed on the developer
// screen, the recommended server on the entry screen, the server choice after its three
// lists, a pick, start, the account login at the fake game server and its role list.
TEST(LoginScreensEndToEnd, FromTheTypedAccountThroughTheServerChoiceToTheRoleList) {
    ScreensKit k;
    const int port = k.app.server().port();
    k.web().route("POST", screenskit::kRecommendPath,
                  screenskit::ok(json::array({server(4101, "回环服", 1, 1, 0, port)})));
    k.listAnswers["all_groups"] = screenskit::ok(json::array({{{"srv_type", 1}, {"type_name", "回环区"}}}));
    k.listAnswers["player_info"] = screenskit::ok(json::object());
    k.listAnswers["recommend_srv_list"] =
        screenskit::ok(json::array({server(4102, "回环二服", 1, 1, 1, port), server(4101, "回环服", 1, 1, 0, port)}));
    k.answerListsByType();

    // The developer screen: the name is typed, the login asks for the entry screen.
    ASSERT_TRUE(k.opened("LoginIntranetView"));
    auto field = k.widget<engine::EditBox>(k.intranet(), "editBoxAccount");
    k.app.tap(*field);
    ASSERT_TRUE(field->isEditing());
    field->insertText(loginkit::kAccount);
    field->endInput();
    k.tapOn(k.intranet(), "btnLogin");
    EXPECT_EQ(k.login().getUserName(), loginkit::kAccount);
    ASSERT_TRUE(k.opened("LoginDetailView"));
    EXPECT_FALSE(k.opened("LoginIntranetView"));

    // The entry screen shows the backend's recommended server.
    LoginDetailView* detail = k.detail();
    ASSERT_TRUE(k.pump([&] { return k.text(detail, "labServerName") == "回环服"; }));
    EXPECT_EQ(k.login().getServerID(), 4101);
    EXPECT_FALSE(k.opened("ReconnectView"));

    // Change server: three requests, then the window over the entry screen.
    k.tapOn(detail, "btnSelectServer");
    ASSERT_TRUE(k.pump([&] { return k.opened("LoginSelectServerView"); }));
    EXPECT_GE(k.listRequests("all_groups"), 1u);
    EXPECT_GE(k.listRequests("player_info"), 1u);
    EXPECT_GE(k.listRequests("recommend_srv_list"), 1u);
    LoginSelectServerView* choice = k.selectServer();
    for (const auto& item : choice->pageItems()) {
        if (item->seek<engine::Label>("labTitle")->getText() == "推荐服务器") {
            k.app.tap(*item.shared());
        }
    }
    auto grid = k.widget<engine::GridView>(choice, "gvServer");
    ASSERT_EQ(grid->getItemCount(), 2u);
    auto cell = grid->getCell(1);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->seek<engine::Label>("labTitle")->getText(), "回环二服") << "sorted by id";
    k.app.tap(*cell);
    ASSERT_TRUE(k.pump([&] { return !k.opened("LoginSelectServerView"); }));
    EXPECT_EQ(k.login().getServerID(), 4102);
    EXPECT_EQ(k.text(detail, "labServerName"), "回环二服");
    EXPECT_EQ(k.picture(detail, "serverStateIcon"), "login.ServerStateIcon2.png");

    // Start: the flow connects to the fake game server, logs in and gets the role list.
    k.tapOn(detail, "btnStart");
    ASSERT_TRUE(k.pump([&] {
        GameState s = k.gm().getGameState();
        return s == GameState::ROLE_LIST_NULL || s == GameState::GET_ROLE_LIST_SUCC;
    }));
    EXPECT_EQ(k.responder.logins, 1);
    EXPECT_FALSE(k.responder.badSign);
    auto login = k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_LOGIN>();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->account(), loginkit::kAccount);
    EXPECT_EQ(login->server_id(), 4102);
    EXPECT_FALSE(k.opened("LoginDetailView")) << "the role list closes the entry screen";
    EXPECT_TRUE(k.opened("LoginCreateRoleView")) << "no roles: the create-role screen";
    EXPECT_EQ(k.store().getValueStr("account"), loginkit::kAccount);
    EXPECT_EQ(k.store().getValueStr(std::string("serverId_") + loginkit::kAccount), "4102");
}
