#include <gtest/gtest.h>

#include "core/global/CoreEvents.h"
#include "engine/ui/GridView.h"
#include "game/loading/LoadingEvents.h"
#include "game/loading/view/LoginLoadingView.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "login/RoleScreensKit.h"

using screenskit::json;
using screenskit::server;
using ViewState = LoginCreateRoleView::ViewState;

namespace {

// The first shown item of a part list that is not the part chosen now.
engine::Widget::Ptr otherItem(LoginCreateRoleView& v, int list, std::optional<int64_t> chosen) {
    for (const auto& item : v.getFigureList(list).items) {
        if (item->id && item->widget->isVisible() && item->id != chosen) {
            return item->widget.shared();
        }
    }
    return nullptr;
}

} // namespace

// Developer mode over real loopback sockets to both fakes, every step through the real
// screens: the typed account, the entry screen, the server choice, start, a new role made on
// the create-role screen, the world loaded, a silent reconnect, then a change of role back to
// the select-role screen and into the world with the new role.
TEST(LoginEndToEnd, FromTheTypedAccountThroughANewRoleIntoTheWorldAndBackToTheRoleList) {
    RoleKit k;
    const int port = k.app.server().port();
    k.web().route("POST", screenskit::kRecommendPath,
                  screenskit::ok(json::array({server(4101, "回环服", 1, 1, 0, port)})));
    k.listAnswers["all_groups"] = screenskit::ok(json::array({{{"srv_type", 1}, {"type_name", "回环区"}}}));
    k.listAnswers["player_info"] = screenskit::ok(json::object());
    k.listAnswers["recommend_srv_list"] =
        screenskit::ok(json::array({server(4102, "回环二服", 1, 1, 1, port), server(4101, "回环服", 1, 1, 0, port)}));
    k.answerListsByType();

    // The developer screen.
    ASSERT_TRUE(k.opened("LoginIntranetView"));
    k.typeAccountAndLogIn();
    ASSERT_TRUE(k.opened("LoginDetailView"));

    // The entry screen and the server choice.
    LoginDetailView* detail = k.detail();
    ASSERT_TRUE(k.pump([&] { return k.text(detail, "labServerName") == "回环服"; }));
    k.tapOn(detail, "btnSelectServer");
    ASSERT_TRUE(k.pump([&] { return k.opened("LoginSelectServerView"); }));
    LoginSelectServerView* choice = k.selectServer();
    for (const auto& item : choice->pageItems()) {
        if (item->seek<engine::Label>("labTitle")->getText() == "推荐服务器") {
            k.app.tap(*item.shared());
        }
    }
    auto grid = k.widget<engine::GridView>(choice, "gvServer");
    ASSERT_EQ(grid->getItemCount(), 2u);
    k.app.tap(*grid->getCell(1));
    ASSERT_TRUE(k.pump([&] { return !k.opened("LoginSelectServerView"); }));
    EXPECT_EQ(k.login().getServerID(), 4102);

    // Start: no role yet, so the create-role screen.
    k.tapOn(detail, "btnStart");
    ASSERT_TRUE(k.pump([&] { return k.opened("LoginCreateRoleView"); }));
    EXPECT_EQ(k.gm().getGameState(), GameState::ROLE_LIST_NULL);
    LoginCreateRoleView* create = k.create();
    auto glide = [&] { k.app.advance(0.7); };
    glide();

    // Career and sex, then head and hair, then costume and a name the server accepts.
    k.tapOn(create, "imgCareer2");
    k.tapOn(create, "btnSex2");
    EXPECT_EQ(create->getCareer(), 2);
    EXPECT_EQ(create->getSex(), 2);
    k.tapOn(create, "btnOperate");
    glide();
    ASSERT_EQ(create->getState(), ViewState::HeadAndHair);
    k.app.tap(*otherItem(*create, 0, create->getHair()));
    k.app.tap(*otherItem(*create, 1, create->getHead()));
    const int64_t hair = *create->getHair();
    const int64_t head = *create->getHead();
    EXPECT_NE(hair, 21);
    EXPECT_NE(head, 2301);
    k.tapOn(create, "btnOperate");
    glide();
    ASSERT_EQ(create->getState(), ViewState::NameAndCloth);
    k.app.tap(*otherItem(*create, 0, create->getCloth()));
    k.app.tap(*otherItem(*create, 1, create->getPants()));
    k.widget<engine::EditBox>(create, "editBoxName")->setText("新角色");
    k.tapOn(create, "btnOperate");
    ASSERT_TRUE(k.pump([&] { return create->getState() == ViewState::ChooseCamp; }));
    glide();
    EXPECT_EQ(create->getSelectCamp(), k.responder.recommendCamp) << "the recommended faction";

    // A faction, join: the role is made and entered.
    k.app.tap(*k.widget(create, "campItem_3"));
    EXPECT_EQ(create->getSelectCamp(), 3);
    k.app.advance(0.4);
    k.tapOn(create, "btnJoinCamp");
    ASSERT_TRUE(k.pump([&] { return k.opened("LoginLoadingView"); }));
    EXPECT_FALSE(k.opened("LoginCreateRoleView"));
    auto made = k.app.server().lastOf<LoginProtocol::CS_CREATE_PLAYER>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), "新角色");
    EXPECT_EQ(made->career(), 2);
    EXPECT_EQ(made->sex(), 2);
    EXPECT_EQ(made->hair(), hair);
    EXPECT_EQ(made->head(), head);
    EXPECT_NE(made->cloth(), 9);
    EXPECT_NE(made->pants(), 20);
    EXPECT_EQ(made->camp(), 3);
    ASSERT_EQ(k.responder.roles.size(), 1u);
    const int64_t roleId = k.responder.roles[0].player_id();
    EXPECT_EQ(k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_SELECT_PLAYER>()->player_id(), roleId);
    k.app.module<RoleManager>().getRoleBaseVo().setID(roleId);

    // The world loads: the bar fills, the cover closes, and the role screens' scene goes.
    auto& bus = k.app.bus();
    bus.dispatchEvent(Event::GAME_START);
    bus.dispatchEvent(Event::BUILD_SCENE_PROGRESS, int64_t{1}, int64_t{2});
    bus.dispatchEvent(Event::BUILD_SCENE_SUCCESS);
    bus.dispatchEvent(Event::ENTER_WORLD_COMP_CLIENT);
    bus.dispatchEvent(Event::ENTER_WORLD_COMP_SERVER);
    bus.dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    auto* cover = k.ui().getView<LoginLoadingView>(LoginLoadingView::kModuleName);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getWidget<engine::Label>("lblRate")->getText(), "100%");
    ASSERT_TRUE(k.pump([&] { return !k.opened("LoginLoadingView"); }));
    EXPECT_EQ(k.scenes().CommonSceneData->scene, nullptr);
    EXPECT_EQ(k.scenes().getCount(), 0);

    // The link resets: the busy indicator and the silent reconnect, restored (101).
    k.app.server().resetClient();
    ASSERT_TRUE(k.pump([&] { return k.opened("ReconnectView"); }));
    ASSERT_TRUE(k.pump([&] { return k.bus().only("RECONNECTED").size() == 1; }));
    EXPECT_EQ(k.responder.relogins, 1);
    EXPECT_FALSE(k.opened("ReconnectView"));
    auto re = k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_RELOGIN>();
    ASSERT_TRUE(re);
    EXPECT_EQ(re->player_id(), roleId);
    EXPECT_EQ(k.app.server().accepted(), 2);

    // Change of role: the list holds the new role as the last used one, shown selected.
    bus.dispatchEvent(Event::REQUEST_CHANGE_ROLE);
    ASSERT_TRUE(k.pump([&] { return k.opened("LoginSelectRoleView"); }));
    ASSERT_TRUE(k.login().getPlayerList());
    ASSERT_EQ(k.login().getPlayerList()->size(), 1u);
    EXPECT_EQ(k.login().getLastLoginId(), roleId);
    LoginSelectRoleView* select = k.select();
    ASSERT_EQ(select->getSelectedSlot(), 0);
    EXPECT_EQ(select->getSlot(0).labName->getText(), "新角色");
    ASSERT_NE(select->getModel()->getShowModel(), nullptr);
    EXPECT_EQ(select->getModel()->getShowModel()->getAppearance().hair, hair);
    const int entries = k.sent<LoginProtocol::CS_ACCOUNT_SELECT_PLAYER>();
    k.tapOn(select, "btnStart");
    ASSERT_TRUE(k.pump([&] { return k.sent<LoginProtocol::CS_ACCOUNT_SELECT_PLAYER>() == entries + 1; }));
    EXPECT_EQ(k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_SELECT_PLAYER>()->player_id(), roleId);
}

// Developer mode with the server not up when the client starts (the web backend drops every
// request): the entry screen's recommended server fails, so start finds no server list. Each
// try of its run asks for the list again, one request at a time, without a connect; once the
// backend answers, the next try connects, and the role list and the role's entry follow into
// the world's loading screen, all in the one run.
TEST(LoginEndToEnd, AStartPressedBeforeTheServerIsUpGoesOnOnceTheServerListComes) {
    RoleKit k;
    bool up = false;
    const json servers = json::array({server(4101, "回环服", 1, 1, 0, k.app.server().port())});
    k.web().respond("POST", screenskit::kRecommendPath, [&](const FakeWebBackend::Request&) {
        return up ? screenskit::ok(servers) : screenskit::dropped();
    });
    k.listAnswers["recommend_srv_list"] = screenskit::dropped();
    k.answerListsByType();
    k.responder.roles = {rolekit::record({.id = 5000001, .nick = "开发者甲"})};

    k.typeAccountAndLogIn();
    ASSERT_TRUE(k.opened("LoginDetailView"));
    LoginDetailView* detail = k.detail();
    ASSERT_TRUE(k.pump([&] { return k.web().requestsTo(screenskit::kRecommendPath).size() == 4; }));
    ASSERT_TRUE(k.pump([&] { return !detail->isWebRequestIng(); }));
    EXPECT_FALSE(k.login().getServerID()) << "no server came";

    k.tapOn(detail, "btnStart");
    ASSERT_TRUE(k.opened("ReconnectView"));
    ASSERT_TRUE(k.flow().isReconnecting());
    EXPECT_TRUE(
        k.app.log().contains("start: no server list holds the chosen server (none): asking the server "
                             "manager for the list again"));
    k.app.advance(10);
    const size_t asked = k.listRequests("recommend_srv_list");
    EXPECT_GE(asked, 5u) << "asked again at the tries of 0, 2, ... 10 s";
    EXPECT_LE(asked, 6u * (LoginManager::kMaxRetries + 1));
    EXPECT_EQ(k.connects(), 0);
    EXPECT_TRUE(k.opened("ReconnectView"));
    EXPECT_TRUE(k.app.alerts().empty());

    // The server comes up: the list, then a connect at the next try, and on into the world.
    up = true;
    k.listAnswers["recommend_srv_list"] = screenskit::ok(servers);
    ASSERT_TRUE(k.pump([&] { return k.opened("LoginSelectRoleView"); }));
    EXPECT_EQ(k.login().getServerID(), 4101);
    EXPECT_TRUE(k.app.log().contains("start: the server list came (1 in it): going on with server 4101"));
    EXPECT_EQ(k.connects(), 1);
    EXPECT_EQ(k.app.server().accepted(), 1);
    ASSERT_TRUE(k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_LOGIN>());
    EXPECT_EQ(k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_LOGIN>()->server_id(), 4101);
    EXPECT_FALSE(k.opened("ReconnectView"));
    k.app.advance(0.7);
    k.tapOn(k.select(), "btnStart");
    ASSERT_TRUE(k.pump([&] { return k.opened("LoginLoadingView"); }));
    EXPECT_EQ(k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_SELECT_PLAYER>()->player_id(), 5000001);
    EXPECT_TRUE(k.app.alerts().empty()) << "the run never gave up";
    k.app.advance(30);
    EXPECT_TRUE(k.app.alerts().empty()) << "the run ended at the connect";
}
