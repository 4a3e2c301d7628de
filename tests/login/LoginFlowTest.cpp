/*
 * Drives the login flow through connect runs, account login, role list, role creation, entry,
 * drops, silent reconnects and the ways back to login. Input comes in as bus events, as packets
 * handed straight to the game with receive, or over a loopback socket from a fake server whose
 * responder answers by itself. Results are read from the open windows, alerts, toasts, sent
 * packets, recorded events and log lines. The clock is moved by hand: advance steps a stated
 * number of seconds, while pump waits for a condition, which the socket tests need. A listed
 * server has to be chosen before the start event LOGIN_ACCOUNT_ADD if the run is to connect at
 * all.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/common/UserStorage.h"
#include "core/global/Audio.h"
#include "core/utils/TimeUtil.h"
#include "engine/Engine.h"
#include "engine/host/ChannelConfig.h"
#include "engine/host/HostBridge.h"
#include "game/sdk/SdkEvents.h"
#include "engine/render/EndlessScene.h"
#include "core/common/Timer.h"
#include "game/login/LoginRoleSceneManager.h"
#include "game/login/view/LoginCreateRoleView.h"
#include "game/login/view/LoginSelectRoleView.h"
#include "engine/ui/Label.h"
#include "game/loading/LoadingManager.h"
#include "game/loading/view/LoginLoadingView.h"
#include "game/role/model/RoleManager.h"
#include "game/setting/SettingsManager.h"
#include "game/subpackage/SubPackageManager.h"
#include "login/LoginKit.h"
#include "support/FakeWebBackend.h"

namespace {

using loginkit::kServerId;
using loginkit::Settings;

// A loopback port that refuses connections: connects are made and fail at once.
constexpr int kRefusedPort = 1;

} // namespace

// The run: a tick at once and every 2 s, each attempt 0.2 s after its tick; the 15th tick
// gives up with the alert. A refusal (a non-zero SC_CONNECT) changes nothing.
TEST(LoginFlow, AConnectRunMakesFourteenAttemptsAndGivesUpAtTwentyEightSeconds) {
    LoginKit k;
    // The refused port makes a connect fail without ending the run, so the tries can be counted up
    // to the point where the run gives up.
    k.chooseServer(kServerId, "127.0.0.1", kRefusedPort);
    const int before = k.connects();
    k.app.bus().dispatchEvent(Event::LOGIN_ACCOUNT_ADD);
    // These checks hold with no frame in between: the event handler itself opens the indicator and
    // starts the run, and only the connect is put off.
    EXPECT_TRUE(k.opened("ReconnectView"));
    EXPECT_TRUE(k.flow().isReconnecting());
    EXPECT_EQ(k.connects() - before, 0) << "an attempt waits 0.2 s";
    k.app.advance(0.25);
    EXPECT_EQ(k.connects() - before, 1);
    k.app.advance(2);
    EXPECT_EQ(k.connects() - before, 2);
    EXPECT_TRUE(k.flow().isReconnecting()) << "the refusals keep the run going";
    // The clock now stands at 0.25 + 2 + 24 = 26.25 s. That is just past the attempt of the tick
    // at 26 s, which fires at 26.2 s, and short of the next tick at 28 s.
    k.app.advance(24);
    EXPECT_EQ(k.connects() - before, 14) << "attempts at 0, 2, ... 26 s";
    k.app.advance(1.65);
    EXPECT_TRUE(k.app.alerts().empty()) << "at 27.9 s";
    // From 27.9 s to 28.1 s, which crosses the 15th tick at 28 s. The two steps around it pin the
    // moment of giving up to within 0.2 s.
    k.app.advance(0.2);
    ASSERT_EQ(k.app.alerts(), std::vector<std::string>{"无法链接到服务器"});
    EXPECT_FALSE(k.flow().isReconnecting());
    EXPECT_FALSE(k.opened("ReconnectView"));
    EXPECT_EQ(k.flow().reconnectTimer(), 0);
    // Ten more seconds would hold five more ticks, so an unchanged count shows that giving up also
    // stopped the timer.
    k.app.advance(10);
    EXPECT_EQ(k.connects() - before, 14);
    // OK leads back to login.
    k.alert().pressOk();
    // The windows change a frame or more after OK, so the entry screen is looked for only after
    // some frames have run.
    k.settle(3);
    EXPECT_TRUE(k.opened("LoginDetailView"));
}

TEST(LoginFlow, AServerMissingFromTheCatalogueIsTriedSilentlyInDeveloperModeAndRefusedInSdkMode) {
    {
        SCOPED_TRACE("developer mode");
        LoginKit k;
        // No list has been given to the game here, so 777 has no address to connect to.
        k.login().setServerID(777);
        const int before = k.connects();
        k.app.bus().dispatchEvent(Event::LOGIN_ACCOUNT_ADD);
        k.app.advance(27.9);
        EXPECT_TRUE(k.app.alerts().empty());
        k.app.advance(0.2);
        EXPECT_EQ(k.app.alerts(), std::vector<std::string>{"无法链接到服务器"});
        EXPECT_EQ(k.connects(), before);
        // No connect is made for an unknown server, so the connect counter cannot show the tries.
        // They are counted from the log instead, a matching line adding 1. Ticks at 0, 2, ... 26 s
        // give 14 lines, and the 15th tick gives up before it tries.
        int attempts = 0;
        for (const std::string& l : k.loginLog()) {
            attempts += l.starts_with("connectServer serverId=777 found=0");
        }
        EXPECT_EQ(attempts, 14);
    }
    // The value -1 only marks the case where the server is not listed at all. With 0 the server is
    // listed, but under status 0. SDK mode answers both in the same way, with the maintenance
    // alert and no run.
    for (int status : {-1, 0}) {
        SCOPED_TRACE(status == 0 ? "SDK mode, status 0" : "SDK mode, not in the catalogue");
        LoginKit k(Settings{.sdk = true});
        if (status == 0) {
            k.chooseServer(kServerId, "127.0.0.1", kRefusedPort, 0);
        } else {
            k.login().setServerID(777);
        }
        // Opening the SDK login screen sends a statistics event of its own. Without this clear,
        // the check below for no such event would count the one from start-up.
        k.bus().clear();
        const int before = k.connects();
        k.app.bus().dispatchEvent(Event::LOGIN_ACCOUNT_ADD);
        EXPECT_EQ(k.app.alerts(), std::vector<std::string>{"服务器维护中"});
        EXPECT_FALSE(k.flow().isReconnecting());
        EXPECT_FALSE(k.opened("ReconnectView"));
        EXPECT_TRUE(k.bus().only("SEND_LOGIN_STATICS").empty());
        // The box has no OK action: the entry screen stays.
        k.alert().pressOk();
        // Three seconds would cover the attempts at 0.2 s and 2.2 s if a run had been started
        // after all.
        k.app.advance(3);
        EXPECT_EQ(k.connects(), before);
        EXPECT_TRUE(k.bus().only("GAME_RESTARTED").empty());
    }
}

// A start whose chosen server no list holds asks the server manager for the list again at its
// tries, one request at a time. A list without that server leaves it chosen: the tries stay
// silent and the run gives up at 28 s as before.
TEST(LoginFlow, AStartWithoutItsServerInAListAsksForTheListAgainOneRequestAtATime) {
    const std::string listPath = "/ApiServerInfo/getSrvInfo/g/5";
    // A valid list that holds only 4101 while 777 is chosen. The extra pair of braces round the
    // server makes data an array of one object; without it nlohmann would build the object itself.
    const std::string otherServer = nlohmann::json{
        {"status", 1},
        {"data",
         {{{"srv_id", "4101"},
           {"srv_name", "回环服"},
           {"domain", "127.0.0.1"},
           {"client_port", kRefusedPort},
           {"status", "1"}}}}}.dump();
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "the request is held unanswered" : "the list lacks the server");
        LoginKit k;
        k.app.web().route(
            "POST", listPath,
            held ? FakeWebBackend::Route{.status = 200, .body = "", .headers = {}, .mode = FakeWebBackend::Mode::Never}
                 : FakeWebBackend::Route{.status = 200, .body = otherServer, .headers = {}});
        // Set directly and not through chooseServer, so the catalogue stays without this server.
        k.login().setServerID(777);
        const int before = k.connects();
        k.app.bus().dispatchEvent(Event::LOGIN_ACCOUNT_ADD);
        // The first tick comes at once, so the line is in the log before any time has passed.
        EXPECT_TRUE(k.app.log().contains("start: no server list holds the chosen server (777)"));
        k.app.advance(27.9);
        EXPECT_TRUE(k.app.alerts().empty());
        k.app.advance(0.2);
        EXPECT_EQ(k.app.alerts(), std::vector<std::string>{"无法链接到服务器"});
        EXPECT_EQ(k.connects(), before);
        EXPECT_EQ(k.login().getServerID(), 777);
        // A request that stays unanswered blocks the later ones, so the held case sends 1 in the
        // whole run. When answers come, the 14 ticks from 0 to 26 s ask once each, and the 15th
        // gives up without asking.
        EXPECT_EQ(k.app.web().requestsTo(listPath).size(), held ? 1u : 14u);
        if (!held) {
            EXPECT_TRUE(k.login().getServerInfoById(4101)) << "the list still fills the catalogue";
        }
    }
}

// An attempt still pending when the run ends connects nothing, and an SC_CONNECT outside a
// run logs nothing in and sends nothing.
TEST(LoginFlow, ARunThatEndsCancelsItsPendingAttemptAndAStrayConnectIsIgnored) {
    LoginKit k;
    k.chooseServer(kServerId, "127.0.0.1", kRefusedPort);
    const int before = k.connects();
    k.app.bus().dispatchEvent(Event::LOGIN_ACCOUNT_ADD);
    // The first tick has already queued its connect, which waits 0.2 s. The run is ended inside
    // that gap.
    ASSERT_EQ(k.flow().pendingConnects(), 1u);
    k.connectResult(0); // an earlier link answering: the run ends
    EXPECT_FALSE(k.flow().isReconnecting());
    EXPECT_EQ(k.flow().pendingConnects(), 0u);
    EXPECT_EQ(k.bus().only("CONNECT").size(), 1u);
    // Long enough for the queued attempt at 0.2 s and also for a second tick at 2 s with its
    // attempt at 2.2 s, so a timer left over from the run would show up as a connect.
    k.app.advance(3);
    EXPECT_EQ(k.connects(), before) << "the attempt pending at the end of the run connected";

    // The recorded CONNECT of the ended run has to go, or the check for none after the stray
    // packet could not pass.
    k.bus().clear();
    k.connectResult(0);
    EXPECT_TRUE(k.bus().only("CONNECT").empty());
    EXPECT_TRUE(k.app.log().contains("SC_CONNECT without a connect run, ignored"));
}

// Over the fake game server: the 13 fields, the platform ids, and what the reply leads to.
TEST(LoginFlow, TheAccountLoginCarriesItsThirteenFieldsAndFillsTheStore) {
    LoginKit k;
    // Set before the start press because the login packet carries these facts. The four texts
    // differ, so a field filled from the wrong one fails its check below.
    k.app.engine().host().setDeviceFacts("Desk-9", "IMEI-42", "Win 11", "DEV-ID-7");
    k.chooseFakeServer();
    ASSERT_TRUE(k.startToRoleList());
    auto p = k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_LOGIN>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->server_id(), kServerId);
    EXPECT_EQ(p->account(), loginkit::kAccount);
    // Not in the built-in list: the channel file's ids.
    EXPECT_EQ(p->platform_id(), 7);
    EXPECT_EQ(p->channel_id(), 10);
    EXPECT_EQ(p->sub_channel_id(), 10);
    // The packet's time was taken a little before this line runs, so five seconds of difference
    // are allowed and equality is not asked for.
    EXPECT_NEAR(double(p->time()), double(TimeUtil::getTimestamp()), 5);
    EXPECT_FALSE(k.responder.badSign) << "the developer sign";
    EXPECT_EQ(p->reserved(), 0);
    EXPECT_EQ(p->adult(), 0);
    EXPECT_EQ(p->imei(), "IMEI-42");
    EXPECT_EQ(p->device_id(), "DEV-ID-7");
    EXPECT_EQ(p->device_model(), "Desk-9");
    EXPECT_EQ(p->platform_type(), 3);
    EXPECT_EQ(k.sent<LoginProtocol::CS_ACCOUNT_LOGIN>(), 1);
    EXPECT_EQ(k.sent<LoginProtocol::CS_ACCOUNT_PLAYER_LIST>(), 1);

    EXPECT_EQ(k.login().getLoginUid(), k.responder.userId);
    UserStorage& store = k.app.game().userStorage();
    // The server keys end in the account name, so accounts on one device keep their own last
    // server. Only the key "account" has no suffix, as it holds the name from which the others are
    // built.
    const std::string a = loginkit::kAccount;
    EXPECT_EQ(store.getValueStr("account"), a);
    EXPECT_EQ(store.getValueStr("serverId_" + a), std::to_string(kServerId));
    EXPECT_EQ(store.getValueStr("serverName_" + a), "测试服");
    EXPECT_EQ(store.getValueStr("serverIP_" + a), "127.0.0.1");
    EXPECT_EQ(store.getValueStr("serverPort_" + a), std::to_string(k.app.server().port()));
    EXPECT_EQ(store.getValueStr("serverGroup_" + a), "3");
    // The whole list is compared, so an anchor that is missing, repeated or out of order fails
    // here. A step added to the login that reports its own anchor has to be added to this list.
    EXPECT_EQ(k.bus().only("SEND_LOGIN_STATICS"),
              (std::vector<std::string>{"SEND_LOGIN_STATICS anchor 7", "SEND_LOGIN_STATICS anchor 9",
                                        "SEND_LOGIN_STATICS anchor 10", "SEND_LOGIN_STATICS anchor 11"}));
    EXPECT_FALSE(k.opened("ReconnectView"));
}

TEST(LoginFlow, AServerOfTheBuiltInListGivesItsOwnPlatformIds) {
    // The list file is written in beforeStart, since it must be on disk when the game starts and
    // the fake server's port is known only at run time. The ids 3, 4 and 5 differ from the channel
    // file's 7, 10 and 10, so the packet shows which source was used.
    LoginKit k(Settings{.hideLocalServers = false, .beforeStart = [](ClientFixture& app) {
                            nlohmann::json dev = {{"devSignKey", "k3yOfTwentyFourCharsXYZ1"},
                                                  {"devServers",
                                                   {{{"srv_id", 4101},
                                                     {"domain", "127.0.0.1"},
                                                     {"client_port", app.server().port()},
                                                     {"pf_id", 3},
                                                     {"channel", 4},
                                                     {"subchannel", 5},
                                                     {"status", "1"}}}}};
                            std::ofstream(app.resDir() + "/dev.json") << dev.dump();
                        }});
    k.login().setUserName(std::string(loginkit::kAccount));
    // Choosing the id is enough: the built-in list already holds this server with its address, so
    // no list is handed in.
    k.login().setServerID(kServerId);
    ASSERT_TRUE(k.startToRoleList());
    auto p = k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_LOGIN>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->platform_id(), 3);
    EXPECT_EQ(p->channel_id(), 4);
    EXPECT_EQ(p->sub_channel_id(), 5);
    EXPECT_FALSE(k.responder.badSign);
}

TEST(LoginFlow, TheOriginAccountAndServerServeOneLoginOnly) {
    LoginKit k;
    k.chooseFakeServer();
    // The origin values replace the account and server id inside the packet only. The connection
    // still goes to the chosen fake server, which is why a login that names 9099 can arrive there.
    k.login().setOriginAccount(std::string("origin-acc"));
    k.login().setOriginServerID(9099);
    ASSERT_TRUE(k.startToRoleList());
    auto first = k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_LOGIN>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->account(), "origin-acc");
    EXPECT_EQ(first->server_id(), 9099);
    // The first login left the state at ROLE_LIST_NULL. It is put back to NO_CONNECT before the
    // second start press, whose packet must carry the typed account and the chosen server again.
    k.gm().setGameState(GameState::NO_CONNECT);
    ASSERT_TRUE(k.startToRoleList());
    auto second = k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_LOGIN>();
    EXPECT_EQ(second->account(), loginkit::kAccount);
    EXPECT_EQ(second->server_id(), kServerId);
    EXPECT_EQ(k.app.module<SubPackageManager>().versionQueries(), 1) << "asked at the second start press";
}

TEST(LoginFlow, ARefusedAccountLoginShowsTheTextOfItsResult) {
    // Results 8 and -3 have no text of their own and fall back to the general one, which is also
    // the text of result 1.
    const std::pair<int, const char*> cases[] = {{1, "登录失败"},         {2, "此账号不允许登录"},
                                                 {3, "已经被纳入防沉迷"}, {4, "此IP不允许登录"},
                                                 {5, "登录超时"},         {6, "服务器ID错误"},
                                                 {7, "登录验证失败"},     {8, "登录失败"},
                                                 {-3, "登录失败"}};
    LoginKit k;
    for (const auto& [result, text] : cases) {
        SCOPED_TRACE(result);
        // One kit serves all the cases, so the box of the case before is closed first. Otherwise
        // the shown text could be an old one.
        k.alert().close();
        LoginProtocol::SC_ACCOUNT_LOGIN m;
        m.set_result(result);
        // Opens the busy indicator, so the check below proves that a refused login closes it.
        // Without this step the indicator would never have been open.
        k.app.bus().dispatchEvent(Event::SDK_LOGIN_OPEN_CHRYSANTHEMUM);
        k.receive(m);
        ASSERT_TRUE(k.alert().shown());
        EXPECT_EQ(k.alert().shown()->content, text);
        EXPECT_TRUE(k.alert().shown()->hideClose);
        EXPECT_FALSE(k.alert().shown()->showCheckbox);
        EXPECT_FALSE(k.opened("ReconnectView"));
        EXPECT_NE(k.gm().getGameState(), GameState::LOGIN_SUCC);
    }
    // Only the last case's box is still open, and the record is cleared so that a single press of
    // OK has to account for the one restart event.
    k.bus().clear();
    k.alert().pressOk();
    EXPECT_EQ(k.bus().only("GAME_RESTARTED").size(), 1u) << "OK goes back to login";
}

TEST(LoginFlow, TheRoleListChoosesTheRoleScreen) {
    LoginKit k;
    k.chooseFakeServer();
    ASSERT_TRUE(k.startToRoleList());
    EXPECT_EQ(k.gm().getGameState(), GameState::ROLE_LIST_NULL);
    EXPECT_TRUE(k.opened("LoginCreateRoleView"));
    EXPECT_FALSE(k.opened("LoginSelectRoleView"));
    EXPECT_EQ(k.login().getRecommendCamp(), 2);

    // Two roles: the select-role screen opens, and a new list while it is open refreshes it.
    LoginProtocol::SC_ACCOUNT_PLAYER_LIST two;
    two.add_player_list()->set_player_id(11);
    two.add_player_list()->set_player_id(12);
    // This id is the role used last and stands apart from the ids in the list. It is the second
    // role here, so a last role taken from the front of the list would give 11 and fail.
    two.set_player_id(12);
    two.set_camp(3);
    two.set_is_crow(1);
    // Opened only to be closed: the arrival of the role list has to take the notice window away.
    k.ui().open("SysNoticeView");
    k.receive(two);
    EXPECT_EQ(k.gm().getGameState(), GameState::GET_ROLE_LIST_SUCC);
    EXPECT_TRUE(k.opened("LoginSelectRoleView"));
    EXPECT_FALSE(k.opened("LoginCreateRoleView"));
    EXPECT_FALSE(k.opened("SysNoticeView"));
    EXPECT_EQ(k.login().getLastLoginId(), 12);
    EXPECT_EQ(k.login().getNotRecommendIsCrow(), true);
    ASSERT_EQ(k.login().getPlayerList()->size(), 2u);
    // The open screen is refreshed in place: a third role fills its third slot.
    auto* select = k.ui().getView<LoginSelectRoleView>("LoginSelectRoleView");
    ASSERT_NE(select, nullptr);
    EXPECT_FALSE(select->getSlot(2).role);
    // Slots count from 0, so the third role belongs in slot 2, which was just seen to be empty.
    two.add_player_list()->set_player_id(13);
    k.receive(two);
    // The same pointer means the same window. Closing and opening the screen again would also show
    // three roles, but through a new view.
    EXPECT_EQ(k.ui().getView<LoginSelectRoleView>("LoginSelectRoleView"), select);
    ASSERT_TRUE(select->getSlot(2).role);
    EXPECT_EQ(select->getSlot(2).role->player_id(), 13);
    EXPECT_TRUE(k.opened("LoginSelectRoleView"));
    EXPECT_TRUE(k.logHas("SC_ACCOUNT_PLAYER_LIST n=2 last=12"));
    EXPECT_TRUE(k.logHas("SC_ACCOUNT_PLAYER_LIST n=3 last=12"));
}

TEST(LoginFlow, NameCheckCreationAndEntry) {
    LoginKit k;
    k.chooseFakeServer();
    k.responder.takenNames = {"占用"};
    ASSERT_TRUE(k.startToRoleList());
    auto* create = k.ui().getView<LoginCreateRoleView>("LoginCreateRoleView");
    ASSERT_NE(create, nullptr);

    // The name goes out as an event, as it would from the screen, and the answer comes back over
    // the socket. A taken name gives a toast, and a free one moves the open create-role screen on
    // to the choice of faction.
    k.app.bus().dispatchEvent(Event::CHECK_CREATE_NAME, std::string("占用"));
    ASSERT_TRUE(k.pump([&] { return !k.app.toasts().empty(); }));
    EXPECT_EQ(k.app.toasts().back(), "名字已存在");
    k.app.bus().dispatchEvent(Event::CHECK_CREATE_NAME, std::string("新名"));
    ASSERT_TRUE(k.pump([&] { return create->getState() == LoginCreateRoleView::ViewState::ChooseCamp; }));

    // Head, hair, cloth and pants hold 3, 4, 5 and 6, so two of them swapped on the way into the
    // packet would fail the checks below.
    CreateRoleRecord r{.name = "新名", .career = 2, .sex = 1, .head = 3, .hair = 4, .cloth = 5, .pants = 6, .camp = 1};
    k.app.bus().dispatchEvent(Event::CREATE_ROLE, r);
    ASSERT_TRUE(k.pump([&] { return k.opened("LoginLoadingView"); }));
    auto c = k.app.server().lastOf<LoginProtocol::CS_CREATE_PLAYER>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->user_id(), k.responder.userId);
    EXPECT_EQ(c->sign(), "") << "no session code before the first entry";
    EXPECT_EQ(c->name(), "新名");
    EXPECT_EQ(c->career(), 2);
    EXPECT_EQ(c->sex(), 1);
    EXPECT_EQ(c->head(), 3);
    EXPECT_EQ(c->hair(), 4);
    EXPECT_EQ(c->cloth(), 5);
    EXPECT_EQ(c->pants(), 6);
    EXPECT_EQ(c->camp(), 1);
    // The recommended faction of the role list travels beside the chosen one. The player took 1
    // and the server had recommended 2, so neither can stand in for the other.
    EXPECT_EQ(c->recommand_camp(), 2);
    auto enter = k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_SELECT_PLAYER>();
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->player_id(), k.responder.roles.back().player_id());
    // The world-loading cover takes the creation mark and shows a creation line for it.
    auto* cover = k.app.ui().getView<LoginLoadingView>(LoginLoadingView::kModuleName);
    ASSERT_NE(cover, nullptr);
    LoadingManager& tips = k.app.module<LoadingManager>();
    const std::string tip = cover->getWidget<engine::Label>("lblTips")->getText();
    // Two tips exist for a new role and either may be shown, so both ids are accepted.
    EXPECT_TRUE(tip == tips.getContentByID(13) || tip == tips.getContentByID(14)) << tip;
    // False is not the same as empty here. The creation set the mark and the loading cover used it
    // up, whereas a creation that failed leaves the value empty.
    EXPECT_EQ(k.login().getIsCreatePlayer(), false);
    EXPECT_EQ(k.login().getSessionCode(), k.responder.sessionCode);
    EXPECT_FALSE(k.opened("LoginCreateRoleView"));
    EXPECT_TRUE(k.pump([&] { return k.app.toasts().back() == "创建成功"; }));
    EXPECT_EQ(k.bus().only("SEND_LOGIN_STATICS").back(), "SEND_LOGIN_STATICS anchor 13");
}

TEST(LoginFlow, EachCreationResultHasItsToast) {
    LoginKit k;
    const std::pair<int, std::optional<std::string>> cases[] = {
        {1, "名字不超过6个字"},
        {2, "名字已存在"},
        {3, "角色已满"},
        {4, "敏感词"},
        {5, "特殊字符"},
        {10, "用户验证失败"},
        {11, "系统错误"},
        {12, "该阵营人数较多，推荐选择其他阵营"},
        {13, "该阵营人数较多，请稍后再试"},
        {6, std::nullopt},
        {99, std::nullopt},
    };
    for (const auto& [result, text] : cases) {
        SCOPED_TRACE(result);
        // The toasts of earlier cases stay in the list, so a case is judged by how far the count
        // grows and by the last entry.
        const size_t before = k.app.toasts().size();
        LoginProtocol::SC_CREATE_PLAYER m;
        m.set_result(result);
        k.receive(m);
        k.app.advance(1);
        std::vector<std::string> toasts = k.app.toasts();
        if (text) {
            ASSERT_EQ(toasts.size(), before + 1);
            EXPECT_EQ(toasts.back(), *text);
        } else {
            EXPECT_EQ(toasts.size(), before);
        }
    }
    EXPECT_EQ(k.login().getIsCreatePlayer(), std::nullopt);
}

TEST(LoginFlow, ARefusedEntryToastsItsCodeAndChangesNothing) {
    LoginKit k;
    k.ui().open("LoginSelectRoleView");
    LoginProtocol::SC_ACCOUNT_ENTER_GAME m;
    m.set_result(4);
    // The refused reply carries a session code on purpose. Storing it before looking at the result
    // would break the check for an empty code below.
    m.set_session("S-1");
    k.receive(m);
    k.app.frames(1);
    EXPECT_EQ(k.app.toasts().back(), "登陆失败：4");
    EXPECT_TRUE(k.opened("LoginSelectRoleView"));
    EXPECT_EQ(k.login().getSessionCode(), "");
    EXPECT_FALSE(k.opened("LoginLoadingView"));
}

TEST(LoginFlow, AKickThenTheSocketsDropShowsOnlyTheKick) {
    for (int reason : {1, 5}) {
        LoginKit k;
        k.gm().setDisconnectReason(DisconnectReason::None);
        SysProtocol::SC_SYS_KICK kick;
        kick.set_reason(reason);
        k.receive(kick);
        // Taken alone, a drop with code 100 shows the alert that the server has closed. After a
        // kick it must neither add that alert nor replace the stored reason, nor send
        // DIS_CONNECTED.
        k.drop(100);
        EXPECT_EQ(k.app.alerts(), std::vector<std::string>{reason == 1 ? "别处登录" : "未知原因"});
        EXPECT_EQ(k.gm().getDisconnectReason(), DisconnectReason::Kick);
        EXPECT_TRUE(k.bus().only("DIS_CONNECTED").empty());
        k.alert().pressOk();
        EXPECT_EQ(k.bus().only("GAME_RESTARTED").size(), 1u);
    }
}

TEST(LoginFlow, EachDropHasItsAnswer) {
    struct Case {
        int code;
        std::vector<std::string> alerts;
        bool reconnects;
        // The busy indicator, open before the drop.
        bool busy;
    };
    // Code 100 shows an alert and closes the indicator, and 900 shows an alert and leaves it open.
    // Codes 101 and 102 show none and start a reconnect, which keeps the indicator up.
    const Case cases[] = {{100, {"服务器已关闭"}, false, false},
                          {900, {"账号在别处登录"}, false, true},
                          {101, {}, true, true},
                          {102, {}, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        LoginKit k;
        k.chooseServer(kServerId, "127.0.0.1", kRefusedPort);
        // The reason starts at None, meaning that no drop has been dealt with yet. Once a reason
        // is stored, later notices are ignored, as the end of this loop checks.
        k.gm().setDisconnectReason(DisconnectReason::None);
        k.ui().open("ReconnectView");
        k.drop(c.code);
        EXPECT_EQ(k.app.alerts(), c.alerts);
        EXPECT_EQ(k.bus().only("DIS_CONNECTED").size(), 1u);
        EXPECT_EQ(static_cast<int>(k.gm().getDisconnectReason()), c.code);
        EXPECT_EQ(k.flow().isReconnecting(), c.reconnects);
        EXPECT_EQ(k.opened("ReconnectView"), c.busy);
        if (c.reconnects) {
            EXPECT_EQ(k.flow().connectType(), LoginConst::ConnectType::Reconnect);
        }
        // A second notice of the same drop, or one during the run, counts for nothing.
        k.drop(101);
        k.flow().onDisconnectedMsgHandler(DisconnectReason::TimeOut);
        EXPECT_EQ(k.bus().only("DIS_CONNECTED").size(), 1u);
        EXPECT_EQ(k.app.alerts(), c.alerts);
    }
}

// The silent reconnect: the busy indicator, then the re-login with the stored code. A drop
// while the world is loading brings its loading screen back with the entered role; a drop in
// the world leaves the windows to what the server sends next.
TEST(LoginFlow, ADropAfterEntryReconnectsAndLogsInAgainWithTheSessionCode) {
    for (bool loading : {true, false}) {
        SCOPED_TRACE(loading ? "while loading" : "in the world");
        LoginKit k;
        k.chooseFakeServer();
        // The role has to be in the responder's list before the start press, since that list is
        // what the login answers with.
        k.responder.roles.emplace_back().set_player_id(31);
        ASSERT_TRUE(k.startToRoleList());
        k.app.bus().dispatchEvent(Event::PLAYER_REQ_LOGIN, int64_t{31});
        ASSERT_TRUE(k.pump([&] { return k.login().getSessionCode() == k.responder.sessionCode; }));
        ASSERT_TRUE(k.opened("LoginLoadingView"));
        // The window's name cannot tell the old cover from one opened later. The token belongs to
        // this one window and expires when it is destroyed.
        const LifetimeToken firstCover = k.ui().getOpenedUI("LoginLoadingView")->lifetimeToken();
        // Closing the cover is what puts the game in the world for this test. The reconnect then
        // finds no loading screen that it would have to bring back.
        if (!loading) {
            k.ui().close("LoginLoadingView");
            k.settle(2);
        }
        k.app.server().resetClient();
        ASSERT_TRUE(k.pump([&] { return k.flow().isReconnecting(); }));
        EXPECT_TRUE(k.opened("ReconnectView"));
        ASSERT_TRUE(k.pump([&] { return k.bus().only("RECONNECTED").size() == 1; }));
        auto re = k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_RELOGIN>();
        ASSERT_TRUE(re);
        EXPECT_EQ(re->user_id(), k.responder.userId);
        EXPECT_EQ(re->player_id(), 31);
        EXPECT_EQ(re->session(), k.responder.sessionCode);
        EXPECT_EQ(re->platform_id(), 7);
        EXPECT_EQ(k.sent<LoginProtocol::CS_ACCOUNT_LOGIN>(), 1) << "a reconnect sends no account login";
        EXPECT_FALSE(k.opened("ReconnectView"));
        EXPECT_TRUE(k.app.alerts().empty());
        const int64_t own = k.app.module<RoleManager>().getRoleBaseVo().getID();
        if (!loading) {
            EXPECT_FALSE(k.opened("LoginLoadingView"));
            // The re-login named role 31, yet the own id reads 0 by now: the restore clears it,
            // and only the loading case puts the entered role back.
            EXPECT_EQ(own, 0);
            continue;
        }
        ASSERT_TRUE(k.opened("LoginLoadingView")) << "never an empty screen";
        EXPECT_TRUE(firstCover.expired()) << "the windows were destroyed, then it opened";
        EXPECT_EQ(own, 31) << "the role being entered stays the own role";

        // A second drop at the same screen restores the same role again.
        k.app.server().resetClient();
        ASSERT_TRUE(k.pump([&] { return k.bus().only("RECONNECTED").size() == 2; }));
        EXPECT_EQ(k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_RELOGIN>()->player_id(), 31);
        EXPECT_EQ(k.app.server().countOf<LoginProtocol::CS_ACCOUNT_RELOGIN>(), 2u);
        EXPECT_TRUE(k.opened("LoginLoadingView"));
    }
}

TEST(LoginFlow, TheReloginReplyRestoresReturnsToLoginOrDoesNothing) {
    struct Case {
        int result;
        size_t reconnected;
        size_t restarted;
    };
    // Result 101 restores the session, 102 leads back to login, and another value such as 7 leaves
    // the windows as they are. None of the three shows an alert.
    for (const Case& c : {Case{101, 1, 0}, Case{102, 0, 1}, Case{7, 0, 0}}) {
        SCOPED_TRACE(c.result);
        LoginKit k;
        k.ui().open("LoginSelectRoleView");
        LoginProtocol::SC_ACCOUNT_RELOGIN m;
        m.set_result(c.result);
        k.receive(m);
        k.settle(3);
        EXPECT_EQ(k.bus().only("RECONNECTED").size(), c.reconnected);
        EXPECT_EQ(k.bus().only("GAME_RESTARTED").size(), c.restarted);
        EXPECT_TRUE(k.app.alerts().empty());
        EXPECT_EQ(k.opened("LoginSelectRoleView"), c.result == 7);
        if (c.result == 102) {
            // A refused re-login must not leave the type at Reconnect, because a reconnect sends
            // the stored session instead of an account login.
            EXPECT_EQ(k.flow().connectType(), LoginConst::ConnectType::Login);
            EXPECT_TRUE(k.opened("LoginDetailView"));
        }
    }
}

// Back to login: the run ends, the role scene goes, the restart event, and a frame later the
// windows are torn down and the entry screen (or the SDK login screen) opens.
TEST(LoginFlow, BackToLoginTearsTheWindowsDownOnTheNextFrame) {
    for (bool sdk : {false, true}) {
        SCOPED_TRACE(sdk ? "SDK mode" : "developer mode");
        LoginKit k(Settings{.sdk = sdk});
        k.login().setUserName(std::string("acct"));
        // Role id and scene are filled in so that their clearing can be seen. Both go within the
        // call to doBackLogin, while the windows wait for a later frame.
        k.app.module<RoleManager>().getRoleBaseVo().setID(77);
        auto& scenes = k.app.module<LoginRoleSceneManager>();
        scenes.CommonSceneData.emplace().scene = engine::EndlessScene::create(k.app.engine().scenes());
        k.ui().open("LoginSelectRoleView");
        k.flow().doBackLogin();
        EXPECT_EQ(k.bus().only("GAME_RESTARTED").size(), 1u);
        EXPECT_EQ(k.app.module<RoleManager>().getRoleBaseVo().getID(), 0);
        EXPECT_EQ(scenes.CommonSceneData->scene, nullptr);
        EXPECT_TRUE(k.opened("LoginSelectRoleView")) << "still there in this frame";
        k.settle(2);
        EXPECT_FALSE(k.opened("LoginSelectRoleView"));
        EXPECT_EQ(k.opened("LoginDetailView"), !sdk);
        EXPECT_EQ(k.opened("LoginPhoneRegisterView"), sdk) << "no account name is left in SDK mode";
        // Developer mode keeps the account name and so returns to the entry screen. SDK mode
        // forgets it and has to ask for a login again.
        EXPECT_EQ(k.login().getUserName().has_value(), !sdk);
        // The request to switch the SDK account is looked for only after 0.6 s, so a call that is
        // made with a short delay still counts.
        k.app.advance(0.6);
        EXPECT_TRUE(k.logHas("请求SDK账号切换 SdkUser.switch") == sdk);
    }
}

TEST(LoginFlow, TheEntryScreenRequestChangesNothingWhileARoleScreenOrTheHudIsOpen) {
    for (const char* blocker : {"LoginSelectRoleView", "LoginCreateRoleView", "MainUIView"}) {
        SCOPED_TRACE(blocker);
        LoginKit k;
        k.ui().open(blocker);
        k.app.bus().dispatchEvent(Event::OPEN_LOGIN_DETAIL_VIEW);
        EXPECT_FALSE(k.opened("LoginDetailView"));
        // The same event works once the window is closed, so it was the open window that held the
        // entry screen back and not some other state of the game.
        k.ui().close(blocker);
        k.app.bus().dispatchEvent(Event::OPEN_LOGIN_DETAIL_VIEW);
        EXPECT_TRUE(k.opened("LoginDetailView"));
    }
}

TEST(LoginFlow, ChangeOfRoleLogsTheSameAccountInAgain) {
    LoginKit k;
    k.chooseFakeServer();
    ASSERT_TRUE(k.startToRoleList());
    k.ui().open("MainUIView");
    k.bus().clear();
    k.app.bus().dispatchEvent(Event::REQUEST_CHANGE_ROLE);
    EXPECT_EQ(k.bus().only("GAME_RESTARTED").size(), 1u);
    EXPECT_FALSE(k.opened("MainUIView"));
    EXPECT_EQ(k.app.module<SubPackageManager>().versionQueries(), 1);
    // The state had this value before the event too, so the wait only means something because the
    // change of role resets it first. The two account logins checked next show that a full second
    // round took place.
    ASSERT_TRUE(k.pump([&] { return k.gm().getGameState() == GameState::ROLE_LIST_NULL; }));
    EXPECT_EQ(k.sent<LoginProtocol::CS_ACCOUNT_LOGIN>(), 2);
    EXPECT_TRUE(k.opened("LoginCreateRoleView"));
}

TEST(LoginFlow, ChangeOfAccountInBothModes) {
    for (bool sdk : {false, true}) {
        SCOPED_TRACE(sdk ? "SDK mode" : "developer mode");
        LoginKit k(Settings{.sdk = sdk});
        k.login().setUserName(std::string("acct"));
        k.ui().open("MainUIView");
        // Set to a later state so that the return to NO_CONNECT is a visible change.
        k.gm().setGameState(GameState::GET_ROLE_LIST_SUCC);
        k.app.bus().dispatchEvent(Event::REQUEST_CHANGE_ACCOUNT);
        EXPECT_EQ(k.gm().getGameState(), GameState::NO_CONNECT);
        EXPECT_EQ(k.bus().only("GAME_RESTARTED").size(), 1u);
        EXPECT_FALSE(k.opened("MainUIView"));
        EXPECT_EQ(k.opened("LoginPhoneRegisterView"), sdk);
        // Developer mode goes to the screen where the account is typed. The plain way back to
        // login keeps the account and opens the entry screen instead.
        EXPECT_EQ(k.opened("LoginIntranetView"), !sdk);
        k.app.advance(0.6);
        EXPECT_EQ(k.logHas("请求SDK账号切换 SdkUser.switch"), sdk);
    }
}

TEST(LoginFlow, TheBulletinOpensOncePerProcessAndNeverAfterTheFirstStartPress) {
    {
        LoginKit k;
        // Choosing a server is what brings up the bulletin. The second choice, and a third one
        // after going back to login, must not bring it up again.
        k.login().setServerID(1);
        k.login().setServerID(2);
        EXPECT_EQ(k.bus().only("OPEN_LOGIN_NOTICE_VIEW").size(), 1u);
        k.flow().doBackLogin();
        k.login().setServerID(3);
        EXPECT_EQ(k.bus().only("OPEN_LOGIN_NOTICE_VIEW").size(), 1u);
    }
    // A new kit is a new game in which no bulletin has been shown. The start press alone uses up
    // the chance, so the first choice of a server afterwards stays quiet.
    LoginKit k;
    k.app.bus().dispatchEvent(Event::LOGIN_ACCOUNT_ADD);
    k.login().setServerID(1);
    EXPECT_TRUE(k.bus().only("OPEN_LOGIN_NOTICE_VIEW").empty());
}

TEST(LoginFlow, TheBusyIndicatorFollowsTheSdksRequests) {
    LoginKit k;
    k.app.bus().dispatchEvent(Event::SDK_LOGIN_OPEN_CHRYSANTHEMUM);
    EXPECT_TRUE(k.opened("ReconnectView"));
    k.app.bus().dispatchEvent(Event::SDK_LOGIN_CLOSE_CHRYSANTHEMUM);
    EXPECT_FALSE(k.opened("ReconnectView"));
    k.app.bus().dispatchEvent(Event::OPEN_LOGIN_SELECT_SERVER_VIEW);
    EXPECT_TRUE(k.opened("LoginSelectServerView"));
    k.ui().open("SysNoticeView");
    k.app.bus().dispatchEvent(Event::OPEN_LOGIN_SELECT_ROLE_VIEW);
    EXPECT_TRUE(k.opened("LoginSelectRoleView"));
    EXPECT_FALSE(k.opened("SysNoticeView"));
    k.app.bus().dispatchEvent(Event::OPEN_LOGIN_CREATE_ROLE_VIEW);
    EXPECT_TRUE(k.opened("LoginCreateRoleView"));
    EXPECT_FALSE(k.opened("LoginSelectRoleView"));
}

TEST(LoginFlow, TheLoginScreenOfEachMode) {
    for (bool sdk : {false, true}) {
        SCOPED_TRACE(sdk ? "SDK mode" : "developer mode");
        LoginKit k(Settings{.sdk = sdk});
        // Start-up has already opened a login screen. It is removed so that the checks below speak
        // only for the call to openLoginView.
        k.ui().destroyAllTopUI();
        k.bus().clear();
        k.flow().openLoginView();
        EXPECT_EQ(k.opened("LoginPhoneRegisterView"), sdk);
        EXPECT_EQ(k.opened("LoginIntranetView"), !sdk);
        EXPECT_EQ(k.bus().only("SEND_LOGIN_STATICS").size(), sdk ? 1u : 0u);
        EXPECT_EQ(k.logHas("请求SDK登录 SdkUser.login"), sdk);
        // A known account goes to the developer screen in either mode.
        k.login().setUserName(std::string("acct"));
        k.ui().destroyAllTopUI();
        k.flow().openLoginView();
        EXPECT_TRUE(k.opened("LoginIntranetView"));
    }
}

// The controller leaves nothing behind: its run, attempts and listeners go with it.
TEST(LoginFlow, AControllerGoneMidRunLeavesNoTimer) {
    LoginKit k;
    k.chooseServer(kServerId, "127.0.0.1", kRefusedPort);
    // Start-up's own delayed calls end first.
    k.app.advance(1.0);
    // Other timers run in the game as well, so the test compares with this count and does not
    // expect zero.
    const size_t timersBefore = k.app.game().timer().intervalTimerCount();
    k.app.bus().dispatchEvent(Event::LOGIN_ACCOUNT_ADD);
    EXPECT_EQ(k.app.game().timer().intervalTimerCount(), timersBefore + 2) << "the run's timer and one attempt";
    // Ending the run has to take away both the repeating timer and the connect that still waits
    // its 0.2 s.
    k.flow().setIsReconnecting(false);
    k.app.frames(2);
    EXPECT_EQ(k.app.game().timer().intervalTimerCount(), timersBefore);
}

namespace {

// Builds a channel file in which only the update switch and the last content address vary. The ids
// are the 7, 10 and 10 that the login tests expect, and the web hosts end in .invalid, a reserved
// ending that never resolves.
std::string channelWith(bool isUpdate, const std::string& lastCdn) {
    return nlohmann::json{{"platformId", 7},
                          {"channelId", 10},
                          {"subChannelId", 10},
                          {"version", "1.0.0"},
                          {"gmsWebUrl", "https://gms.invalid"},
                          {"mgrWebUrl", "https://mgr.invalid"},
                          {"sdkWebUrl", "https://sdk.invalid"},
                          {"webKey", ""},
                          {"isUpdate", isUpdate},
                          {"lastCdn", lastCdn}}
        .dump();
}

} // namespace

// Phones with hot update follow a server's content address that differs from the installed
// one by a restart, and never from an https address to a plain one.
TEST(LoginFlow, TheCdnCheckRestartsOnlyForADifferentAddress) {
    struct Case {
        const char* what;
        const char* platform;
        bool isUpdate;
        const char* lastCdn;
        const char* serverCdn;
        // The server id the last run saved.
        const char* lastServer;
        bool restarts;
    };
    // The chosen server is 4101. A saved id of 4101 therefore skips the check although the
    // addresses differ, while no saved id or the id 9 lets it go on. A trailing slash is left out
    // of the comparison, so cdn.a/v1/ equals cdn.a/v1.
    const Case cases[] = {
        {"Windows skips the check", "Windows", true, "http://cdn.a/v1/", "http://cdn.b/v2", "", false},
        {"hot update off", "Android", false, "http://cdn.a/v1/", "http://cdn.b/v2", "", false},
        {"the same server as last run", "Android", true, "http://cdn.a/v1/", "http://cdn.b/v2", "4101", false},
        {"no address of the server", "Android", true, "http://cdn.a/v1/", "", "", false},
        {"equal but for the trailing slash", "Android", true, "http://cdn.a/v1/", "http://cdn.a/v1", "", false},
        {"a different address", "Android", true, "http://cdn.a/v1/", "http://cdn.b/v2", "", true},
        {"a different address on iOS", "iOS", true, "http://cdn.a/v1/", "http://cdn.b/v2/", "9", true},
        {"https to another https", "Android", true, "https://cdn.a/v1/", "https://cdn.b/v2", "", true},
        {"https to plain http is not followed", "Android", true, "https://cdn.a/v1/", "http://cdn.b/v2", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string lastServer = c.lastServer;
        LoginKit k(Settings{.platform = c.platform,
                            .files = {{"channel.json", channelWith(c.isUpdate, c.lastCdn)}},
                            .beforeStart = [lastServer](ClientFixture& app) {
                                // The user file is written only for a case with a saved server.
                                // With no file the game starts as if there had been no earlier
                                // run.
                                if (!lastServer.empty()) {
                                    std::ofstream(app.dataDir() + "/channel_user.json")
                                        << nlohmann::json{{"account", "old"}, {"serverId", lastServer}}.dump();
                                }
                            }});
        k.login().setUserName(std::string(loginkit::kAccount));
        // The server listens at its real port, so the cases without a restart can go on to a
        // complete account login.
        k.chooseServer(kServerId, "127.0.0.1", k.app.server().port(), 1, c.serverCdn);
        k.app.bus().dispatchEvent(Event::LOGIN_ACCOUNT_ADD);
        if (c.restarts) {
            ASSERT_TRUE(k.pump([&] { return !k.app.engine().host().callsOf("restartApplication").empty(); }));
            EXPECT_FALSE(k.flow().isReconnecting()) << "the run ends before the restart";
            k.settle(20);
            // Two more ticks of the run would fall into these 4 s. No login and no second restart
            // request may come from them while the game waits to be restarted.
            k.app.advance(4);
            EXPECT_EQ(k.sent<LoginProtocol::CS_ACCOUNT_LOGIN>(), 0);
            EXPECT_EQ(k.app.engine().host().callsOf("restartApplication").size(), 1u);
            EXPECT_TRUE(k.app.alerts().empty());
            // The new server id is saved before the restart. The next run then finds the same
            // server as last time and skips the check, so one changed address does not lead to
            // restart after restart.
            EXPECT_EQ(k.app.game().channelData().getServerId(), std::to_string(kServerId));
            std::ifstream saved(k.app.dataDir() + "/channel_user.json");
            nlohmann::json j = nlohmann::json::parse(saved, nullptr, false);
            EXPECT_EQ(j.value("account", ""), loginkit::kAccount);
            EXPECT_EQ(j.value("serverId", ""), std::to_string(kServerId));
        } else {
            ASSERT_TRUE(k.pump([&] { return k.sent<LoginProtocol::CS_ACCOUNT_LOGIN>() == 1; }));
            EXPECT_TRUE(k.app.engine().host().callsOf("restartApplication").empty());
        }
        // The warning belongs to one case only. The others must not log it, whether they restart
        // or not.
        EXPECT_EQ(k.app.log().contains("is not https; not followed"),
                  std::string(c.what) == "https to plain http is not followed");
    }
}

// A failing role report on the way back to login goes to the error handler; the change of
// account still happens.
TEST(LoginFlow, AFailingRoleReportDoesNotStopTheWayBackToLogin) {
    LoginKit k(Settings{.platform = "Android", .sdk = true});
    // Makes the host answer the role report with a failure. The lines below need the error to be
    // logged and the change of account to run to its end all the same.
    k.app.engine().host().scriptAnswer("saveRoleInfo", engine::HostResult{false, "the SDK is not ready"});
    k.login().setUserName(std::string("acct"));
    k.ui().open("MainUIView");
    k.app.bus().dispatchEvent(Event::REQUEST_CHANGE_ACCOUNT);
    EXPECT_EQ(k.app.engine().host().callsOf("saveRoleInfo").size(), 1u);
    EXPECT_TRUE(k.app.log().contains("the SDK is not ready"));
    EXPECT_EQ(k.bus().only("GAME_RESTARTED").size(), 1u);
    EXPECT_FALSE(k.opened("MainUIView"));
    EXPECT_TRUE(k.opened("LoginPhoneRegisterView"));
    EXPECT_EQ(k.gm().getGameState(), GameState::NO_CONNECT);
}

TEST(LoginFlow, TheControllerHearsItsSixteenEventsAndNinePackets) {
    LoginKit k;
    // The counts are exact, so a handler added to the controller or taken from it needs the
    // numbers here changed with it.
    EXPECT_EQ(k.flow().msgHandlerCount(), 9u);
    // Fourteen of its own, the SDK's two (its login and its way back to login), and the four
    // game-life events of every controller besides.
    EXPECT_EQ(k.flow().globalHandlerCount(), 14u + 2u + 4u);
}

// Back to login leaves the link as it is: a drop on the login screen after a refused login
// reconnects silently, the stale re-login is refused, and the flow is back at login again.
TEST(LoginFlow, ADropAfterARefusedLoginEndsBackAtLoginThroughARefusedRelogin) {
    LoginKit k;
    k.chooseFakeServer();
    // The responder now expects a sign that the game does not send, so a real login over the
    // socket is refused with the text of result 7.
    k.responder.expectToken("not-the-developer-sign");
    k.app.bus().dispatchEvent(Event::LOGIN_ACCOUNT_ADD);
    ASSERT_TRUE(k.pump([&] { return k.alert().isShown(); }));
    EXPECT_EQ(k.app.alerts(), std::vector<std::string>{"登录验证失败"});
    k.alert().pressOk();
    ASSERT_TRUE(k.pump([&] { return k.opened("LoginDetailView"); }));
    ASSERT_TRUE(k.app.server().hasClient()) << "the link stays";

    k.app.server().resetClient();
    ASSERT_TRUE(k.pump([&] { return k.responder.relogins == 1; }));
    // The first restart event came from OK on the alert and the second comes from the refused
    // re-login, which makes two in all.
    ASSERT_TRUE(k.pump([&] { return k.bus().only("GAME_RESTARTED").size() == 2; }));
    // No role was entered, so there is no session code to send. The server refuses the empty one
    // and the flow ends at login.
    EXPECT_EQ(k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_RELOGIN>()->session(), "");
    EXPECT_EQ(k.flow().connectType(), LoginConst::ConnectType::Login);
    EXPECT_EQ(k.app.alerts().size(), 1u) << "the refused re-login shows no alert";
    k.settle(3);
    EXPECT_TRUE(k.opened("LoginDetailView"));
}

// The login screen writes the host's hot-update log as one rich-text line and restores the
// player's volumes and brightness.
TEST(LoginFlow, TheLoginScreenLogsTheHotUpdateLogAndRestoresTheLastSettings) {
    LoginKit k(Settings{.platform = "Android", .sdk = true});
    // The text mixes both kinds of line end and has angle brackets in it. The brackets are
    // dropped, and a CR LF pair becomes one break, the same as a single LF.
    k.app.engine().host().scriptAnswer("getUpdateLog", engine::HostResult{true, "v1 <ok>\r\nv2 done\nend"});
    SettingsManager& settings = k.app.module<SettingsManager>();
    settings.setMusicVal(0.25);
    settings.setEffectVal(0.5);
    settings.setIsUsePhoneBrightness(true);
    // The settings changed above may have reached the host already, so the call made by the login
    // screen is counted from here.
    const size_t brightness = k.app.engine().host().callsOf("changeAppBrightness").size();
    k.flow().openLoginView();
    EXPECT_TRUE(k.logHas("hotupdateLog=v1 ok<br/>v2 done<br/>end"));
    EXPECT_DOUBLE_EQ(k.app.game().audio().getBGMVolume(), 0.25);
    EXPECT_DOUBLE_EQ(k.app.game().audio().getEffectVolume(), 0.5);
    auto calls = k.app.engine().host().callsOf("changeAppBrightness");
    ASSERT_EQ(calls.size(), brightness + 1);
    EXPECT_EQ(std::get<nlohmann::json>(calls.back()->args.at(0)), -1) << "back to the phone's own brightness";

    settings.setIsUsePhoneBrightness(false);
    settings.setBrightnessVal(90);
    k.flow().openLoginView();
    calls = k.app.engine().host().callsOf("changeAppBrightness");
    // Only the last call is looked at, since storing the new settings may have made calls of its
    // own before the screen opened.
    EXPECT_EQ(std::get<nlohmann::json>(calls.back()->args.at(0)), 90) << "the stored value again";
}

// A listed port is checked whole: 2^32 + P must not become P.
TEST(LoginFlow, AListedPortOutsideItsRangeIsRefusedBeforeItIsNarrowed) {
    LoginKit k;
    const int64_t real = k.app.server().port();
    // Cut down to 32 bits, this number is the fake server's own port. A check made after the
    // narrowing would therefore let the connect succeed, and accepted() would read 1.
    k.chooseServer(kServerId, "127.0.0.1", (int64_t{1} << 32) + real);
    k.app.bus().dispatchEvent(Event::LOGIN_ACCOUNT_ADD);
    k.app.advance(0.25);
    k.settle(20);
    EXPECT_EQ(k.app.server().accepted(), 0) << "nothing reached the port the wrapped number names";
    EXPECT_TRUE(k.app.log().contains("outside 1-65535"));
    EXPECT_TRUE(k.flow().isReconnecting()) << "a refused attempt, as for any bad port";

    // The same server at its real port connects.
    k.chooseServer(kServerId, "127.0.0.1", real);
    // The run is still going, so its next tick, 2 s after the last, takes up the corrected address
    // without a new start press.
    k.app.advance(2);
    ASSERT_TRUE(k.pump([&] { return k.app.server().accepted() == 1; }));
}

// The entered role of the list is the own role until its data arrives: a reconnect names it.
TEST(LoginFlow, TheEnteredRoleOfTheListIsTheOwnRoleAndTheReLoginNamesIt) {
    LoginKit k;
    k.chooseFakeServer();
    pt::pt_login_player& first = k.responder.roles.emplace_back();
    first.set_player_id(31);
    first.set_nick("甲");
    pt::pt_login_player& second = k.responder.roles.emplace_back();
    second.set_player_id(32);
    second.set_nick("乙");
    second.set_career(2);
    second.set_sex(2);
    second.set_lvl(47);
    ASSERT_TRUE(k.startToRoleList());
    // Held by reference, so the checks after the entry read the values as they are then and not a
    // copy from before.
    const RoleBaseVo& own = k.app.module<RoleManager>().getRoleBaseVo();
    EXPECT_EQ(own.getID(), 0) << "a selection the server has not answered names no role";
    // The second role of the list is entered. Code that took the first one would give 31 here and
    // again in the re-login.
    k.app.bus().dispatchEvent(Event::PLAYER_REQ_LOGIN, int64_t{32});
    ASSERT_TRUE(k.pump([&] { return k.login().getSessionCode() == k.responder.sessionCode; }));
    EXPECT_EQ(own.getID(), 32);
    EXPECT_EQ(own.getName(), "乙");
    EXPECT_EQ(own.getCareer(), 2);
    EXPECT_EQ(own.getSex(), 2);
    EXPECT_EQ(own.getLevel(), 47);

    k.app.server().resetClient();
    ASSERT_TRUE(k.pump([&] { return k.bus().only("RECONNECTED").size() == 1; }));
    auto re = k.app.server().lastOf<LoginProtocol::CS_ACCOUNT_RELOGIN>();
    ASSERT_TRUE(re);
    EXPECT_EQ(re->player_id(), 32);
}
