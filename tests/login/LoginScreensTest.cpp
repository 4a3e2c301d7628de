/*
 * Runs the login screens on a started client against a fake web backend and checks what a player
 * would see. Each test builds a kit, scripts the backend's replies or fills the login model, opens
 * a screen, then drives it by taps and by moving time on. Results are read back from widgets, the
 * login model, the recorded bus events and the log. Replies and stored values have to be in place
 * before a screen opens, because opening it is what sends requests and reads storage. Waits that
 * end on a condition are followed by a settle wherever the test must show that nothing more
 * happens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/ui/UIList.h"
#include "engine/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/ListView.h"
#include "game/web/LoginStaticsConst.h"
#include "login/LoginScreensKit.h"

namespace {

using loginkit::Settings;
using screenskit::json;
using screenskit::kListPath;
using screenskit::kRecommendPath;
using screenskit::server;

// Builds the exact line the bus recorder is expected to hold for a login statistics event, so code
// 7 would give "SEND_LOGIN_STATICS anchor 7". It is compared whole by countOf, so a change in the
// recorder's wording makes the count drop to 0.
std::string anchorText(const LoginAnchor& a) { return "SEND_LOGIN_STATICS anchor " + std::to_string(a.code); }

// Counts whole-line matches, not lines that merely contain the text, and gives 0 for an empty
// list. The cast brings the ptrdiff_t of std::count to int, to match the literals it is compared
// with.
int countOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The titles of the tab items in display order.
std::vector<std::string> tabTitles(ScreensKit& k) {
    std::vector<std::string> out;
    // Walks the list view itself and not the window's pageItems(), so the result is what the list
    // really holds, in its order. The server choice must have been opened first: widget() gives
    // null for a null view, and the result is used here directly.
    for (const auto& item : k.widget<engine::ListView>(k.selectServer(), "lvPage")->getItems()) {
        out.push_back(item->seek<engine::Label>("labTitle")->getText());
    }
    return out;
}

// The names shown by the grid's cells in index order.
std::vector<std::string> cellNames(ScreensKit& k) {
    auto grid = k.widget<engine::GridView>(k.selectServer(), "gvServer");
    std::vector<std::string> out;
    for (size_t i = 0; i < grid->getItemCount(); ++i) {
        // An index without a cell is skipped, so the result can be shorter than getItemCount(). A
        // comparison with the full list of names then fails on the missing name instead of reading
        // through null.
        if (auto cell = grid->getCell(i)) {
            out.push_back(cell->seek<engine::Label>("labTitle")->getText());
        }
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The SDK login screen.

TEST(LoginPhoneRegisterView, AcceptedTapsAreMoreThanOneSecondApartAndNoneWhileTheSignInIsPending) {
    // With the SDK login on, the client starts on this screen and not on the developer account
    // screen.
    ScreensKit k(Settings{.sdk = true});
    ASSERT_TRUE(k.opened("LoginPhoneRegisterView"));
    // Drops whatever the start of the client recorded, so that the statistics counted below come
    // from the taps alone.
    k.bus().clear();
    const std::string sound = "sound/ui/ui_login.ogg";
    // An accepted tap is recognised by its log line. A count that stays the same after a tap
    // therefore means that the tap was ignored.
    auto runs = [&] { return k.logCount("请求SDK登录"); };

    // The taps fall at 0, 0.5 and 1.5 s. The second is inside the one-second limit and is ignored;
    // the third is 1.5 s after the last accepted one and passes, which gives two runs, two sounds
    // and two statistics events for three taps.
    k.tapOn(k.phone(), "btnStart");
    EXPECT_EQ(runs(), 1);
    k.app.advance(0.5);
    k.tapOn(k.phone(), "btnStart");
    EXPECT_EQ(runs(), 1) << "500 ms after the first";
    k.app.advance(1.0);
    k.tapOn(k.phone(), "btnStart");
    EXPECT_EQ(runs(), 2) << "1500 ms after the first";
    EXPECT_EQ(k.sounds(sound), 2);
    EXPECT_EQ(countOf(k.bus().only("SEND_LOGIN_STATICS"), anchorText(LoginStaticsConst::AnchorType::ReqSDKLogin)), 2);
    EXPECT_EQ(k.logCount("请求SDK账号切换 SdkUser.switch"), 2) << "each accepted tap asks the SDK";

    // The account backend's sign-in is pending: nothing, however long ago the last tap was.
    k.app.advance(5);
    // The mark is set by hand in place of a real sign-in. The 5 s that have just passed rule out
    // the time limit as the reason for the refusal. Once the mark is cleared the next tap is
    // accepted at once, so a tap refused because of the mark must not restart the limit.
    k.login().setIsLoginSdking(true);
    k.tapOn(k.phone(), "btnStart");
    EXPECT_EQ(runs(), 2);
    k.login().setIsLoginSdking(false);
    k.tapOn(k.phone(), "btnStart");
    EXPECT_EQ(runs(), 3);

    // The window object keeps the limit across closing and reopening.
    k.ui().close("LoginPhoneRegisterView");
    k.ui().open("LoginPhoneRegisterView");
    // A closed window may be kept in the cache or made visible again, and both are accepted here.
    // No time is advanced between the third accepted tap and the next one, so a limit that was
    // reset by reopening would show up as a fourth run.
    ASSERT_TRUE(k.ui().isCached("LoginPhoneRegisterView") || k.opened("LoginPhoneRegisterView"));
    k.tapOn(k.phone(), "btnStart");
    EXPECT_EQ(runs(), 3);
}

// Covers the screen on the kit's default platform, where the sensor-driven background must stay
// off entirely: its area hidden, its timer absent and no other timer left running on the window.
TEST(LoginPhoneRegisterView, OffAndroidNoLayersAndNoTimerAndTheVersionLineAndEffectAreShown) {
    ScreensKit k(Settings{.sdk = true});
    LoginPhoneRegisterView* v = k.phone();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(k.widget(v, "bgArea")->isVisible());
    EXPECT_FALSE(v->bgTimer());
    EXPECT_EQ(v->timerCount(), 0u);
    ASSERT_NE(v->startEffect(), nullptr);
    EXPECT_EQ(v->startEffect()->getParent(), k.widget(v, "imgStart").get());
    // The expected place works out at (148, 40): half of 300 by 90, moved by -2 and -5. Every
    // number involved is exact in binary, so a plain equality is enough.
    EXPECT_EQ(v->startEffect()->getPosition(), (engine::Vector2{300.0 / 2 - 2, 90.0 / 2 - 5}));
    const engine::BuildFacts& facts = k.app.engine().app().buildFacts();
    // The expected line is put together from the running client's own build facts, so new version
    // numbers need no change here. The labels and the four blanks between the parts must match
    // exactly.
    EXPECT_EQ(k.text(v, "lab11"), "资源版本:" + std::to_string(facts.resVersion) + "    引擎版本:" +
                                      std::to_string(facts.engineVersion) + "    打包时间:" + facts.packTime);
    // Closing stops the effect.
    k.ui().close("LoginPhoneRegisterView");
    // The window's object is read after it was closed, so this relies on a closed window being
    // kept and not destroyed. The same holds for the other tests that look at v after a close.
    EXPECT_EQ(v->startEffect(), nullptr);
}

// Layer i goes to Y / 0.75 × dx and Z / 0.75 × dy, each to two decimals half up and halved,
// with Y and Z clamped to ±0.75; the layers follow every frame.
TEST(LoginPhoneRegisterView, OnAndroidTheLayersFollowTheSensorsWithTheClampAndTheRounding) {
    ScreensKit k(Settings{.platform = "Android", .sdk = true});
    LoginPhoneRegisterView* v = k.phone();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(k.widget(v, "bgArea")->isVisible());
    ASSERT_TRUE(v->bgTimer());
    engine::HostBridge& host = k.app.engine().host();
    // One tilt of the phone and the place expected for each of the five layers, nearest entry
    // first in layer order. The text in what names the case in a failure message.
    struct Case {
        const char* what;
        double y, z;
        std::array<engine::Vector2, 5> at;
    };
    // The table follows from per-layer spans of 140, 60, 30, 20 and 10 across and 60, 40, 25, 10
    // and 5 down. For "a little", 0.3 / 0.75 is 0.4, times 140 is 56, halved 28; and 0.123 / 0.75
    // is 0.164, times 60 is 9.84, halved 4.92. Beyond the limits the ratio is held at 1 or -1, so
    // layer 1 ends at 70 and -30.
    const std::vector<Case> cases{
        {"beyond the limits", 0.9, -2.0, {{{70, -30}, {30, -20}, {15, -12.5}, {10, -5}, {5, -2.5}}}},
        {"a little", 0.3, 0.123, {{{28, 4.92}, {12, 3.28}, {6, 2.05}, {4, 0.82}, {2, 0.41}}}},
        // 0.0001 / 0.75 × 60 = 0.008: 0.01, halved; × 30 = 0.004: 0. Half up: -0.0053 is -0.01.
        {"below a hundredth", 0.0001, -0.0001, {{{0.01, -0.005}, {0.005, -0.005}, {0, 0}, {0, 0}, {0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answers are scripted before the frame runs, since the layers read the sensors during
        // it. One frame must be enough to bring them to the new place: there is no gradual
        // approach on this screen.
        host.scriptAnswer("getSensorY", engine::HostResult{true, c.y});
        host.scriptAnswer("getSensorZ", engine::HostResult{true, c.z});
        k.app.frames(1);
        for (size_t i = 0; i < 5; ++i) {
            const engine::Vector2 p = v->bgLayers()[i]->getPosition();
            // The tolerance only absorbs the binary error of decimal fractions. It is far below
            // 0.005, the smallest step the rounding and halving can produce, so a wrongly rounded
            // layer still fails.
            EXPECT_NEAR(p.x, c.at[i].x, 1e-9) << "layer " << i + 1;
            EXPECT_NEAR(p.y, c.at[i].y, 1e-9) << "layer " << i + 1;
        }
    }
    k.ui().close("LoginPhoneRegisterView");
    // Both checks are needed: the first shows that the window forgot the background timer, the
    // second that no timer is left registered that could still move the layers of a closed window.
    EXPECT_FALSE(v->bgTimer());
    EXPECT_EQ(v->timerCount(), 0u);
}

// ---------------------------------------------------------------------------------------------
// The developer account screen.

TEST(LoginIntranetView, AStoredAccountFillsTheFieldAndAnEmptyOneIsRefusedWithTheLogLineOnly) {
    ScreensKit k;
    ASSERT_TRUE(k.opened("LoginIntranetView"));
    EXPECT_EQ(k.widget<engine::EditBox>(k.intranet(), "editBoxAccount")->getText(), "") << "nothing stored";
    k.store().setValueStr("account", "dev-7");
    // The stored account is read when the window opens, so the value written above only reaches
    // the field after a close and a reopen.
    k.ui().close("LoginIntranetView");
    k.ui().open("LoginIntranetView");
    auto field = k.widget<engine::EditBox>(k.intranet(), "editBoxAccount");
    EXPECT_EQ(field->getText(), "dev-7");
    EXPECT_EQ(k.text(k.intranet(), "labDeviceId"), "设备ID: " + k.app.engine().host().mobile().deviceId);
    EXPECT_EQ(k.widget<engine::Picture>(k.intranet(), "imgBg")->getTexture(), "image/loading/loading.jpg");

    // Listening begins before the taps, so that the empty result after the refused login means
    // something and the later count of one covers exactly the accepted login.
    k.bus().listen(Event::OPEN_LOGIN_DETAIL_VIEW);
    k.bus().clear();
    field->setText("");
    k.tapOn(k.intranet(), "btnLogin");
    EXPECT_EQ(countOf(k.app.log().at(0), "用户名不能为空"), 1);
    EXPECT_TRUE(k.opened("LoginIntranetView"));
    // The refused login must leave no trace in the model either: the user name stays unset, not
    // set to an empty string.
    EXPECT_FALSE(k.login().getUserName());
    EXPECT_TRUE(k.bus().only("OPEN_LOGIN_DETAIL_VIEW").empty());
    EXPECT_TRUE(k.app.toasts().empty()) << "no message on screen";

    // Taken as typed, blanks included; the entry screen follows.
    field->setText(" dev 8 ");
    k.tapOn(k.intranet(), "btnLogin");
    // The blanks at both ends and in the middle survive, so the name is not trimmed on its way to
    // the model. The store still holds "dev-7" at the end, because choosing a name and storing it
    // are separate steps.
    EXPECT_EQ(k.login().getUserName(), " dev 8 ");
    EXPECT_FALSE(k.opened("LoginIntranetView"));
    EXPECT_EQ(k.bus().only("OPEN_LOGIN_DETAIL_VIEW").size(), 1u);
    EXPECT_TRUE(k.opened("LoginDetailView"));
    EXPECT_EQ(k.store().getValueStr("account"), "dev-7") << "stored only by a successful account login";
}

// Checks the slide of the drop-down in both directions and the two ways of closing it. The panel's
// Y runs from minus its own height when in to 0 when out, and the arrow's vertical scale flips
// between -1 and 1 along with it.
TEST(LoginIntranetView, TheArrowBringsTheEmptyDropDownOutInASecondFifthAndATapTakesItBack) {
    ScreensKit k;
    LoginIntranetView* v = k.intranet();
    ASSERT_NE(v, nullptr);
    auto panel = k.widget(v, "imgLvBg");
    auto arrow = k.widget(v, "btnArrow");
    // Taken from the widget and not written as a number, so the test still holds when the layout
    // gives the panel another height.
    const double height = panel->getSize().height;
    EXPECT_DOUBLE_EQ(panel->getPositionY(), -height) << "in at first";
    EXPECT_DOUBLE_EQ(arrow->getScale().y, -1);

    k.tapOn(v, "btnArrow");
    EXPECT_TRUE(v->isShowList());
    EXPECT_DOUBLE_EQ(arrow->getScale().y, 1);
    // Two looks at one slide: after 0.09 s the panel must be strictly between its ends, which
    // rules out a jump, and after 0.19 s it must rest exactly at 0. The arrow and isShowList()
    // change with the tap itself and do not wait for the slide.
    k.app.advance(0.09);
    EXPECT_GT(panel->getPositionY(), -height);
    EXPECT_LT(panel->getPositionY(), 0);
    k.app.advance(0.1);
    EXPECT_DOUBLE_EQ(panel->getPositionY(), 0);
    EXPECT_EQ(k.widget<engine::ListView>(v, "lvServer")->getItemCount(), 0u);

    // A second tap takes it back.
    k.tapOn(v, "btnArrow");
    EXPECT_FALSE(v->isShowList());
    k.app.advance(0.19);
    EXPECT_DOUBLE_EQ(panel->getPositionY(), -height);
    EXPECT_DOUBLE_EQ(arrow->getScale().y, -1);

    // Out again, then a tap on the background, away from every control.
    k.tapOn(v, "btnArrow");
    k.app.advance(0.19);
    // The point has to miss every control on the screen. A layout change that puts one under (100,
    // 400) would turn this into a tap on that control.
    k.app.tap(100, 400);
    EXPECT_FALSE(v->isShowList());
    k.app.advance(0.19);
    EXPECT_DOUBLE_EQ(panel->getPositionY(), -height);
    // A background tap with the panel in changes nothing.
    k.app.tap(100, 400);
    // A background tap only ever closes the panel. If it toggled like the arrow, this one would
    // bring the list out again.
    EXPECT_FALSE(v->isShowList());
}

// ---------------------------------------------------------------------------------------------
// The entry screen.

// Nothing stored for the account: the busy indicator shows and start does nothing until the
// reply, even once another part closed the indicator; the first recommended server is chosen.
TEST(LoginDetailView, AFirstStartWaitsForTheRecommendedServerAndChoosesTheFirstOne) {
    ScreensKit k;
    // The 30 polls of delay hold the reply back long enough to look at the waiting state. The
    // higher id comes first on purpose: choosing 4202 shows that the reply's order counts and that
    // the list is not sorted by id beforehand.
    k.web().route("POST", kRecommendPath,
                  screenskit::ok(json::array({server(4202, "二服", 1, 1, 1), server(4201, "一服")}), 30));
    // Registered before the screen opens, so that a login started too early would be recorded as
    // well.
    k.bus().listen(Event::LOGIN_ACCOUNT_ADD);
    LoginDetailView* v = k.openDetail();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isWebRequestIng());
    EXPECT_TRUE(k.opened("ReconnectView"));
    k.ui().close("ReconnectView"); // as the SDK bridge may
    // With the busy indicator gone, nothing on screen stands in the way of this tap. That no login
    // event follows shows that the pending request itself holds start back.
    k.tapOn(v, "btnStart");
    EXPECT_TRUE(k.bus().only("LOGIN_ACCOUNT_ADD").empty());

    ASSERT_TRUE(k.pump([&] { return !v->isWebRequestIng(); }));
    EXPECT_EQ(k.login().getServerID(), 4202);
    EXPECT_EQ(k.text(v, "labServerName"), "二服");
    EXPECT_EQ(k.picture(v, "serverStateIcon"), "login.ServerStateIcon2.png");
    EXPECT_TRUE(k.logHas("推荐服信息返回 服务器名：二服 服务器id：4202 服务器ip：127.0.0.1 服务器端口：9100"));
    auto sent = k.web().requestsTo(kRecommendPath);
    // One request in all: the ignored tap on start did not send another one.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(screenskit::args(sent[0])["user_name"], loginkit::kAccount);
    EXPECT_EQ(screenskit::args(sent[0]).count("srv_id"), 0u) << "server id 0 is left out";
    k.tapOn(v, "btnStart");
    EXPECT_EQ(k.bus().only("LOGIN_ACCOUNT_ADD").size(), 1u);
    // Start was tapped twice but the sound played once, so a tap that comes while the request is
    // pending is silent too.
    EXPECT_EQ(k.sounds("sound/ui/ui_login.ogg"), 1);
}

// Separates two things that happen at different times: the first failure already frees start and
// removes the busy indicator, while the repeats go on behind it until the request has been sent
// four times.
TEST(LoginDetailView, TheFirstFailureFreesStartAndTheRequestIsSentFourTimesAtMost) {
    ScreensKit k;
    k.web().route("POST", kRecommendPath, screenskit::dropped());
    // An id chosen beforehand that no reply mentions. If it is still there at the end, the
    // failures did not touch the choice.
    k.login().setServerID(77);
    LoginDetailView* v = k.openDetail();
    ASSERT_TRUE(k.pump([&] { return !v->isWebRequestIng(); }));
    EXPECT_FALSE(k.opened("ReconnectView"));
    ASSERT_TRUE(k.pump([&] { return k.logCount("failCallback") == 4; }));
    // Reaching four failures does not prove that the tries have stopped. These extra rounds give a
    // fifth one the chance to appear before the counts are checked.
    k.settle(20);
    // Counted by the model's own log lines and not by the requests the backend saw, since a
    // dropped connection may be repeated below the model.
    EXPECT_EQ(k.logStarting("请求推荐服信息  第"), 4);
    EXPECT_EQ(k.logCount("failCallback"), 4);
    EXPECT_FALSE(k.opened("ReconnectView")) << "a retry shows no busy indicator";
    EXPECT_EQ(k.login().getServerID(), 77) << "what was chosen stays";
}

// A refused reply ends the request; an empty list keeps the choice and what is shown.
TEST(LoginDetailView, ARefusedOrEmptyRecommendedReplyKeepsTheCurrentChoice) {
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "an empty list" : "a refused reply");
        ScreensKit k;
        // Both replies arrive complete with HTTP status 200. The refused one differs by status 0
        // in its JSON body, the empty one by having no servers in data.
        k.web().route("POST", kRecommendPath, empty ? screenskit::ok(json::array()) : screenskit::refused());
        k.login().setServerID(77);
        LoginDetailView* v = k.openDetail();
        // A marker text: any code that redraws the server name while handling the reply would
        // replace it, even if the chosen id stayed the same.
        k.widget<engine::Label>(v, "labServerName")->setText("before");
        ASSERT_TRUE(k.pump([&] { return !v->isWebRequestIng(); }));
        k.settle(10);
        // A refusal is an answer, unlike a dropped connection, so the request must not be
        // repeated.
        EXPECT_EQ(k.web().requestsTo(kRecommendPath).size(), 1u) << "no retry";
        EXPECT_EQ(k.login().getServerID(), 77);
        EXPECT_EQ(k.text(v, "labServerName"), "before");
        EXPECT_FALSE(k.opened("ReconnectView"));
        // Checked in both directions: the line must appear for the empty list and must be absent
        // for the refused reply.
        EXPECT_EQ(k.logHas("推荐服信息返回 列表为空"), empty);
    }
}

// With the SDK login on, the stored server shows at once with picture 3 and is chosen; the
// group list gives its real state. A stored id the list lacks gives way to the adjusted one.
TEST(LoginDetailView, AllFiveStoredShowTheStoredServerAtOnceAndItsStateAfterTheGroupList) {
    // One stored server id with what the screen must show once the group list is in: the id then
    // chosen, its name and its state picture.
    struct Case {
        const char* what;
        int64_t storedId;
        int64_t chosen;
        std::string name;
        std::string icon;
    };
    // The list holds 5001 to 5003. The stored 5002 is found, and its style 2 gives picture 1. The
    // stored 4999 is not among them, and 5003 takes its place, the last and highest of the list,
    // whose style 0 gives picture 3.
    const std::vector<Case> cases{
        {"held by the list", 5002, 5002, "五服二", "login.ServerStateIcon1.png"},
        {"missing from the list", 4999, 5003, "五服三", "login.ServerStateIcon3.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreensKit k(Settings{.sdk = true});
        // Written before the screen opens, because the stored values decide which request is sent.
        // The 5 is the group, which makes the request arrive under the key "groups_srv_list:5".
        k.storeLastServer("acct", c.storedId, "存储服", 5);
        k.listAnswers["groups_srv_list:5"] = screenskit::ok(
            json::array({server(5001, "五服一", 5), server(5002, "五服二", 5, 1, 2), server(5003, "五服三", 5)}), 20);
        k.answerListsByType();
        LoginDetailView* v = k.openDetail("acct");
        ASSERT_NE(v, nullptr);
        // While the delayed reply is out, everything shown comes from storage. The stored name
        // differs from all names in the list, so the later change to the list's name can be told
        // apart from no change at all.
        EXPECT_EQ(k.text(v, "labServerName"), "存储服");
        EXPECT_EQ(k.picture(v, "serverStateIcon"), "login.ServerStateIcon3.png");
        EXPECT_EQ(k.login().getServerID(), c.storedId);
        EXPECT_TRUE(v->isWebRequestIng());
        EXPECT_TRUE(k.opened("ReconnectView"));
        EXPECT_TRUE(k.logHas("SDK登陆后--请求【5】服务器列表 "));

        ASSERT_TRUE(k.pump([&] { return !v->isWebRequestIng(); }));
        EXPECT_FALSE(k.opened("ReconnectView"));
        EXPECT_EQ(k.login().getServerID(), c.chosen);
        EXPECT_EQ(k.text(v, "labServerName"), c.name);
        EXPECT_EQ(k.picture(v, "serverStateIcon"), c.icon);
        EXPECT_TRUE(k.logHas("SDK登陆后--返回【5】服务器列表 "));
        // With all stored values present the group list takes the place of the recommended
        // servers; only one of the two is asked for.
        EXPECT_TRUE(k.web().requestsTo(kRecommendPath).empty());
    }
}

// Every try failed, or a refused reply: the mark clears, so start works again, and the stored
// server stays shown.
TEST(LoginDetailView, TheStoredGroupListThatCannotBeHadClearsTheRequestMark) {
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "a refused reply" : "four failures");
        ScreensKit k(Settings{.sdk = true});
        k.storeLastServer("acct", 5002, "存储服", 5);
        // The other case needs no setup: a request type without an entry in listAnswers has its
        // connection closed, and that is what produces the four failures.
        if (refused) {
            k.listAnswers["groups_srv_list:5"] = screenskit::refused();
        }
        k.answerListsByType();
        LoginDetailView* v = k.openDetail("acct");
        ASSERT_TRUE(k.pump([&] { return !v->isWebRequestIng(); }));
        k.settle(20);
        // The sends of the model's request (the HTTP client may repeat one on a dropped link).
        EXPECT_EQ(k.logStarting("requestCertainGroupServerList\t5\t"), refused ? 1 : 4);
        EXPECT_FALSE(k.opened("ReconnectView"));
        EXPECT_EQ(k.text(v, "labServerName"), "存储服");
        EXPECT_EQ(k.login().getServerID(), 5002);
    }
}

// Without the SDK login, a stored server that the catalogue lacks is looked up in its group's
// list, so that start can reach it; one the catalogue holds needs no request.
TEST(LoginDetailView, WithoutTheSdkLoginAStoredServerUnknownToTheCatalogueIsLookedUp) {
    // The SDK login is off here, so the group is asked for only because the model does not know
    // server 5002. The test above with the SDK login on asks for the list in any case.
    ScreensKit k;
    k.storeLastServer("acct", 5002, "存储服", 5);
    k.listAnswers["groups_srv_list:5"] =
        screenskit::ok(json::array({server(5001, "五服一", 5), server(5002, "五服二", 5, 1, 2)}));
    k.answerListsByType();
    LoginDetailView* v = k.openDetail("acct");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isWebRequestIng()) << "start waits for the list";
    EXPECT_TRUE(k.opened("ReconnectView"));
    EXPECT_EQ(k.login().getServerID(), 5002);
    ASSERT_TRUE(k.pump([&] { return !v->isWebRequestIng(); }));
    EXPECT_FALSE(k.opened("ReconnectView"));
    // The lookup has put the server into the model's catalogue, which is what start needs: storage
    // alone gave an id and a name to show. The name on screen changes to the list's name as well.
    ASSERT_NE(k.login().getServerInfoById(5002), nullptr);
    EXPECT_EQ(k.login().getServerID(), 5002);
    EXPECT_EQ(k.text(v, "labServerName"), "五服二");
    EXPECT_EQ(k.listRequests("groups_srv_list:5"), 1);
    EXPECT_TRUE(k.web().requestsTo(kRecommendPath).empty());
}

// Three situations in which the entry screen must manage without the backend: the stored server is
// already known, the built-in list supplies one, or there is no server at all.
TEST(LoginDetailView, WithoutTheSdkLoginOrTheWebListNoRequestIsMade) {
    {
        SCOPED_TRACE("all five stored, SDK login off, the server in the catalogue");
        ScreensKit k;
        k.storeLastServer("acct", 5002, "存储服", 5);
        // Puts the server into the catalogue directly, without any request. Its name differs from
        // the stored one, and the label check below shows that the stored name is the one
        // displayed.
        k.login().parseRecommendServerList(json::array({server(5002, "五服二", 5)}));
        LoginDetailView* v = k.openDetail("acct");
        // Gives a request time to go out before the backend's list is checked for being empty.
        k.settle(10);
        EXPECT_TRUE(k.web().requests().empty());
        EXPECT_FALSE(k.opened("ReconnectView"));
        EXPECT_FALSE(v->isWebRequestIng());
        EXPECT_EQ(k.text(v, "labServerName"), "存储服");
        EXPECT_EQ(k.login().getServerID(), 5002);
    }
    {
        SCOPED_TRACE("no web list, nothing stored: the first built-in server");
        ScreensKit k(Settings{.hideLocalServers = false});
        // Switched off before the entry screen opens, since opening is the moment at which the
        // recommended server would be asked for.
        k.app.ctx().config().ReqWebServerList = false;
        LoginDetailView* v = k.openDetail("acct");
        k.settle(10);
        EXPECT_TRUE(k.web().requests().empty());
        const auto& local = k.login().getLocalServerList();
        ASSERT_FALSE(local.empty());
        EXPECT_EQ(k.login().getServerID(), local.front()->getServerId());
        EXPECT_EQ(k.text(v, "labServerName"), local.front()->getServerName());
    }
    {
        SCOPED_TRACE("no web list and no server known");
        ScreensKit k;
        k.app.ctx().config().ReqWebServerList = false;
        LoginDetailView* v = k.openDetail("acct");
        // No server is an unset id and not 0. The name is then empty, and the state picture is
        // number 4, the same one that servers in maintenance get.
        EXPECT_FALSE(k.login().getServerID());
        EXPECT_EQ(k.text(v, "labServerName"), "");
        EXPECT_EQ(k.picture(v, "serverStateIcon"), "login.ServerStateIcon4.png");
    }
}

// The preload: three requests, each tried four times at most; the server choice opens once
// all three lists are in, and never when one of them cannot be had. The entry screen stays
// open and active under it and shows the pick.
TEST(LoginDetailView, ChangeServerPreloadsThreeListsAndOpensTheChoiceOverTheEntryScreen) {
    ScreensKit k;
    k.web().route("POST", kRecommendPath, screenskit::ok(json::array({server(4201, "一服")})));
    k.listAnswers["all_groups"] = screenskit::ok(json::array({{{"srv_type", 1}, {"type_name", "一区"}}}));
    k.listAnswers["recommend_srv_list"] = screenskit::ok(json::array({server(4201, "一服"), server(4203, "三服")}));
    k.answerListsByType();
    k.bus().listen(Event::OPEN_LOGIN_SELECT_SERVER_VIEW);
    LoginDetailView* v = k.openDetail();
    // The recommended server's own request has to finish first, so that the log lines counted
    // below belong to the preload.
    ASSERT_TRUE(k.pump([&] { return !v->isWebRequestIng(); }));

    k.tapOn(v, "btnSelectServer");
    const std::string playerSends = "请求已经有角色的服务器列表  第";
    // player_info has no entry in listAnswers yet, so its connection is closed each time and it is
    // the one list of the three that is tried four times. The other two succeed on their first
    // try.
    ASSERT_TRUE(k.pump([&] { return k.logStarting(playerSends) == 4; }));
    k.settle(20);
    EXPECT_EQ(k.logStarting(playerSends), 4);
    // One exact line among the four: the numbered line for 3 must appear once, so each try counts
    // on and none is logged under the same number again.
    EXPECT_EQ(k.logCount(playerSends + "3次"), 1);
    EXPECT_EQ(k.logStarting("请求服务器组  第"), 1);
    EXPECT_EQ(k.logStarting("请求推荐的服务器列表  第"), 1);
    EXPECT_TRUE(k.bus().only("OPEN_LOGIN_SELECT_SERVER_VIEW").empty());
    EXPECT_FALSE(k.opened("LoginSelectServerView"));
    // The flags tell which lists are in. Two of three are not enough, which is why the window
    // stayed closed.
    EXPECT_TRUE(v->hasSrvGroupInfo && v->hasRecommendList && !v->hasPlaySrvInfo);

    // A fresh tap starts fresh counters and clears the flags.
    k.listAnswers["player_info"] = screenskit::ok(json::object());
    k.tapOn(v, "btnSelectServer");
    // Checked right after the tap, before any reply can come in. Flags left over from the first
    // round would let the new player list alone open the window while the other two lists are
    // still on their way.
    EXPECT_FALSE(v->hasSrvGroupInfo || v->hasRecommendList || v->hasPlaySrvInfo);
    ASSERT_TRUE(k.pump([&] { return k.opened("LoginSelectServerView"); }));
    EXPECT_EQ(k.bus().only("OPEN_LOGIN_SELECT_SERVER_VIEW").size(), 1u);
    EXPECT_TRUE(k.opened("LoginDetailView"));
    EXPECT_TRUE(v->isActived()) << "the entry screen stays active under the choice";
    // The rows are the window table's settings that make this work: a modal window in a higher
    // layer lies over the full-screen one without replacing it. A row without an order counts as 0
    // here.
    const UIRow* entryRow = k.app.uiList().find("LoginDetailView");
    const UIRow* choiceRow = k.app.uiList().find("LoginSelectServerView");
    EXPECT_EQ(entryRow->style, UIDefine::FULLSCREEN);
    EXPECT_EQ(choiceRow->style, UIDefine::MODAL);
    EXPECT_GT(choiceRow->order.value_or(0), entryRow->order.value_or(0)) << "in a higher layer";
    for (const char* name :
         {"LoginPhoneRegisterView", "LoginIntranetView", "LoginDetailView", "LoginSelectServerView"}) {
        EXPECT_FALSE(k.app.uiList().find(name)->closeAnim) << name << ": a close takes effect at once";
    }

    // A pick on the recommended tab: the entry screen hears it.
    LoginSelectServerView* s = k.selectServer();
    s->selectPage(s->pageItems()[1].shared());
    // The backend sent 4201 before 4203 and the grid sorts by id, so cell 1 is 4203. Its style 0
    // gives picture 3.
    ASSERT_EQ(cellNames(k), (std::vector<std::string>{"一服", "三服"}));
    k.app.tap(*k.widget<engine::GridView>(s, "gvServer")->getCell(1));
    EXPECT_EQ(k.login().getServerID(), 4203);
    EXPECT_EQ(k.text(v, "labServerName"), "三服");
    EXPECT_EQ(k.picture(v, "serverStateIcon"), "login.ServerStateIcon3.png");
}

// Taps the remaining buttons in turn and checks the event each one raises. The web list is
// switched off so that the server choice opens directly, without the three preload requests.
TEST(LoginDetailView, TheOtherControlsRaiseTheirEvents) {
    ScreensKit k;
    k.app.ctx().config().ReqWebServerList = false;
    k.bus().listen(Event::REQUEST_CHANGE_ACCOUNT);
    k.bus().listen(Event::OPEN_LOGIN_SELECT_SERVER_VIEW);
    LoginDetailView* v = k.openDetail();
    // Opening the entry screen raises events of its own; they are dropped here so that the counts
    // start from the taps.
    k.bus().clear();
    k.tapOn(v, "btnNotice");
    k.tapOn(v, "btnSelectServer");
    EXPECT_EQ(k.bus().only("OPEN_LOGIN_NOTICE_VIEW").size(), 1u);
    EXPECT_EQ(k.bus().only("OPEN_LOGIN_SELECT_SERVER_VIEW").size(), 1u) << "at once without the web list";
    EXPECT_TRUE(k.opened("LoginSelectServerView"));
    // The choice lies over the entry screen, so it is closed before the next button beneath it is
    // tapped.
    k.ui().close("LoginSelectServerView");
    k.tapOn(v, "btnInfo");
    EXPECT_EQ(k.bus().only("REQUEST_CHANGE_ACCOUNT").size(), 1u);
    EXPECT_TRUE(k.opened("LoginIntranetView")) << "developer mode goes back to the account screen";
}

// Runs the same screen once per platform. The texts are the same on both; the background is either
// the plain picture or the sensor-driven layers, never both.
TEST(LoginDetailView, TheCreditsAndVersionsAndTheBackgroundOfEachPlatform) {
    for (const char* platform : {"Windows", "Android"}) {
        SCOPED_TRACE(platform);
        ScreensKit k(Settings{.platform = platform});
        k.app.ctx().config().ReqWebServerList = false;
        LoginDetailView* v = k.openDetail();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(k.text(v, "lab2"), LanguageUtil::getLanguage(999996) + "    " + LanguageUtil::getLanguage(999997) +
                                         "    " + LanguageUtil::getLanguage(999998) + "    " +
                                         LanguageUtil::getLanguage(999999));
        // Guards the comparison above: if the language table gave nothing, both sides would
        // consist of blanks only and would match without proving anything.
        EXPECT_FALSE(LanguageUtil::getLanguage(999999).empty());
        const engine::BuildFacts& facts = k.app.engine().app().buildFacts();
        EXPECT_EQ(k.text(v, "lab3"), "资源版本:" + std::to_string(facts.resVersion) +
                                         "    引擎版本:" + std::to_string(facts.engineVersion));
        // The conversion to std::string matters: comparing two const char* would compare addresses
        // and not the text.
        const bool android = std::string(platform) == "Android";
        EXPECT_EQ(k.widget(v, "bgArea")->isVisible(), android);
        EXPECT_EQ(k.widget(v, "imgNormalBg")->isVisible(), !android);
        EXPECT_EQ(v->bgTimer().has_value(), android);
        ASSERT_NE(v->startEffect(), nullptr);
        if (android) {
            engine::HostBridge& host = k.app.engine().host();
            host.scriptAnswer("getSensorY", engine::HostResult{true, 0.75});
            host.scriptAnswer("getSensorZ", engine::HostResult{true, -0.75});
            // Unlike on the SDK login screen, where one frame is enough, the layers here need time
            // to arrive, hence half a second. The tilt is exactly at the limits, so layer 1 ends
            // at 70 and -30 and layer 5 at 5 across.
            k.app.advance(0.5);
            EXPECT_NEAR(v->bgLayers()[0]->getPositionX(), 70, 1e-9) << "the layers glide to the tilt";
            EXPECT_NEAR(v->bgLayers()[0]->getPositionY(), -30, 1e-9);
            EXPECT_NEAR(v->bgLayers()[4]->getPositionX(), 5, 1e-9);
        }
        k.ui().close("LoginDetailView");
        EXPECT_FALSE(v->bgTimer());
        EXPECT_EQ(v->startEffect(), nullptr);
    }
}

// No: nothing. Yes: the writable folder is emptied (the store closed first and opened again
// empty, taking the next write), and a phone is asked to restart.
TEST(LoginDetailView, ClearLocalDataAsksFirstThenEmptiesTheWritableFolder) {
    for (const char* platform : {"Windows", "Android"}) {
        SCOPED_TRACE(platform);
        ScreensKit k(Settings{.platform = platform});
        k.app.ctx().config().ReqWebServerList = false;
        LoginDetailView* v = k.openDetail();
        const std::string dir = k.app.engine().files().writableDir();
        // The nested folder shows that the clearing goes below the top level. The path is joined
        // without a separator, so writableDir() has to end with one.
        std::filesystem::create_directories(dir + "sub/deeper");
        // The stream is a temporary that closes at the end of this statement. The file is
        // therefore complete on disk and not held open when the folder is emptied.
        std::ofstream(dir + "sub/deeper/pack.bin") << "x";
        k.store().setValueStr("account", "kept");
        // Written out to disk first, so that an empty store afterwards means that the saved data
        // is gone as well, not just the values in memory.
        ASSERT_TRUE(k.store().saveUserDefault());
        engine::HostBridge& host = k.app.engine().host();

        k.tapOn(v, "btnClean");
        // Asserted and not merely expected, since the next lines read through the pointer to the
        // alert that is shown.
        ASSERT_TRUE(k.alert().isShown());
        const AlertData* shown = k.alert().shown();
        EXPECT_EQ(shown->style, 3);
        EXPECT_EQ(shown->type, 2);
        EXPECT_EQ(shown->content, LanguageUtil::getLanguage(243));
        EXPECT_EQ(shown->yesLabel, LanguageUtil::getLanguage(244));
        EXPECT_EQ(shown->noLabel, LanguageUtil::getLanguage(245));
        // The refusal comes first, while there is still something to lose. Both the file and the
        // stored account must survive it before the second round confirms.
        k.alert().pressNo();
        EXPECT_TRUE(std::filesystem::exists(dir + "sub/deeper/pack.bin"));
        EXPECT_EQ(k.store().getValueStr("account"), "kept");

        k.tapOn(v, "btnClean");
        k.alert().pressYes();
        EXPECT_FALSE(std::filesystem::exists(dir + "sub"));
        // Looks only for names containing "sub" and does not demand an empty folder, so files that
        // exist because the client is still running do not fail the test.
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            EXPECT_EQ(entry.path().filename().string().find("sub"), std::string::npos) << entry.path();
        }
        // The value is unset, not an empty string. The write and save that follow show that the
        // store is open again and not left closed after the clearing.
        EXPECT_FALSE(k.store().getValueStr("account")) << "the store starts empty";
        k.store().setValueStr("next", "write");
        EXPECT_TRUE(k.store().saveUserDefault());
        EXPECT_EQ(k.store().getValueStr("next"), "write");
        EXPECT_EQ(host.callsOf("restartApplication").size(), std::string(platform) == "Android" ? 1u : 0u);
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(k.app.log().at(0).empty()) << k.app.log().at(0).front();
    }
}

// ---------------------------------------------------------------------------------------------
// The server choice.

namespace {

// A client whose lists come from the model only: the recommended servers 12, 3 and 100 of
// group 7, two roles on server 3, server 100 in maintenance and full, group 7 and 9.
struct ChoiceKit : ScreensKit {
    explicit ChoiceKit(Settings s = {}) : ScreensKit(std::move(s)) {
        // With the web list off, selecting a group tab shows what the model already holds and
        // sends no request. A test that needs the backend switches it on again after construction.
        app.ctx().config().ReqWebServerList = false;
        // The ids are out of order on purpose: the grid must show 3, 12, 100 and 901 while the
        // model keeps 12, 3, 100 and 901. Server 100 has status 0 together with style 2, which
        // tests which of the two decides its picture.
        login().parseRecommendServerList(json::array({server(12, "十二服", 7), server(3, "三服", 7, 1, 2),
                                                      server(100, "百服", 7, 0, 2), server(901, "九区一", 9)}));
        login().parseWebServerListGroup(
            json::array({{{"srv_type", 7}, {"type_name", "七区"}}, {{"srv_type", 9}, {"type_name", "九区"}}}));
        // The entries are keyed by the server id as text. The length of player_info is the number
        // of roles, so server 3 has two and the others have none.
        login().parsePlayerServerList(json{{"3",
                                            {{"srv_info", server(3, "三服", 7, 1, 2)},
                                             {"player_info", json::array({{{"player_id", 1}}, {{"player_id", 2}}})}}}});
    }
    // Opens the window or opens it again after a close, and returns the view. The caller should
    // take the returned pointer each time and not keep an older one.
    LoginSelectServerView* open() {
        ui().open("LoginSelectServerView");
        return selectServer();
    }
    // Taps the tab with this title as a player would, so the window's own selection code runs. It
    // returns straight after the tap, so the walk does not go on over items that the tap may have
    // changed.
    void selectTab(const std::string& title) {
        for (const auto& item : selectServer()->pageItems()) {
            if (item->seek<engine::Label>("labTitle")->getText() == title) {
                app.tap(*item.shared());
                return;
            }
        }
        // Records a failure without ending the test, so the checks that follow still run, against
        // whichever tab was selected before.
        ADD_FAILURE() << "no tab " << title;
    }
    // Takes the index in the order shown, after sorting, not the order in the model. The result
    // can be null when the grid has no such cell.
    std::shared_ptr<engine::Widget> cell(size_t i) {
        return widget<engine::GridView>(selectServer(), "gvServer")->getCell(i);
    }
};

} // namespace

// The first two tabs are fixed and the groups follow in the model's order. The built-in servers
// get a tab between the two only when they are not hidden.
TEST(LoginSelectServerView, TheDefaultTabsAndTheLocalServersOnlyWhenShown) {
    {
        ChoiceKit k;
        LoginSelectServerView* s = k.open();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(tabTitles(k), (std::vector<std::string>{"已有角色", "推荐服务器", "七区", "九区"}));
        EXPECT_EQ(s->nowPageItem(), s->pageItems()[0].shared()) << "the first tab is selected";
        auto first = s->pageItems()[0].shared();
        auto second = s->pageItems()[1].shared();
        EXPECT_TRUE(first->seekByName("imgSelected")->isVisible());
        EXPECT_FALSE(second->seekByName("imgSelected")->isVisible());
        EXPECT_EQ(first->seek<engine::Label>("labTitle")->getTextColor(), (engine::Color4F{1, 1, 1, 1}));
        // The expected grey is run through the same conversion as the client's colours and given
        // full opacity, so the comparison does not depend on rounding a byte to a float by hand.
        const Color::RGB grey = Color::convertToRGB("b3b2bf");
        EXPECT_EQ(second->seek<engine::Label>("labTitle")->getTextColor(),
                  (engine::Color4F{grey.r, grey.g, grey.b, 1}));
        EXPECT_EQ(k.picture(s, "imgTitle"), "image/baseViewTTitle/loginSelectServer.png");
    }
    {
        ChoiceKit k(Settings{.hideLocalServers = false});
        k.open();
        EXPECT_EQ(tabTitles(k), (std::vector<std::string>{"已有角色", "推荐服务器", "内网服", "七区", "九区"}));
    }
}

// The recommended servers sorted by id on a copy; role counts above 0 only; pictures 4 for
// maintenance and 1 for an open full server.
TEST(LoginSelectServerView, TheGridShowsTheTabsServersSortedWithTheirStateAndRoleCounts) {
    ChoiceKit k;
    LoginSelectServerView* s = k.open();
    EXPECT_EQ(cellNames(k), (std::vector<std::string>{"三服"})) << "the servers with own roles";
    k.selectTab("推荐服务器");
    // Sorted by number. Sorted as text, the same ids would come out as 100, 12, 3 and 901.
    EXPECT_EQ(cellNames(k), (std::vector<std::string>{"三服", "十二服", "百服", "九区一"}));
    std::vector<int64_t> modelOrder;
    for (const auto& vo : *k.login().getRecommendServerList()) {
        modelOrder.push_back(vo->getServerId());
    }
    EXPECT_EQ(modelOrder, (std::vector<int64_t>{12, 3, 100, 901})) << "the model's list keeps its order";
    // What one cell of the recommended tab must show. The count field says whether the role number
    // is visible; roles is its text, which is "0" even where it is hidden.
    struct Row {
        size_t cell;
        const char* icon;
        bool count;
        const char* roles;
    };
    // The cells stand for servers 3, 12 and 100. Server 3 is open with style 2 and gets picture 1,
    // server 12 with style 0 gets picture 3. Server 100 also has style 2 but status 0, and gets
    // picture 4: maintenance outweighs full.
    for (const Row& r :
         {Row{0, "login.ServerStateIcon1.png", true, "2"}, Row{1, "login.ServerStateIcon3.png", false, "0"},
          Row{2, "login.ServerStateIcon4.png", false, "0"}}) {
        auto c = k.cell(r.cell);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->seek<engine::Picture>("imgState")->getTexture(), r.icon) << r.cell;
        EXPECT_EQ(c->seekByName("playerNumArea")->isVisible(), r.count) << r.cell;
        EXPECT_EQ(c->seek<engine::Label>("labPlayerNum")->getText(), r.roles) << r.cell;
        EXPECT_FALSE(c->seekByName("imgNew")->isVisible());
    }
    // A group tab lists that group's servers.
    k.selectTab("九区");
    EXPECT_EQ(cellNames(k), (std::vector<std::string>{"九区一"}));
    EXPECT_EQ(s->shownServers().size(), 1u);
}

// Shows that the tabs are rebuilt from the model on every opening and on an update while open, and
// that tab items that are no longer needed go to a pool.
TEST(LoginSelectServerView, AGroupListThatChangesBetweenOpeningsGivesTheTabsOfTheNewGroups) {
    ChoiceKit k;
    LoginSelectServerView* s = k.open();
    // Four items: the two fixed tabs and groups 7 and 9. After the reopening three are in use and
    // one waits in the pool, which again makes four, so nothing new was created.
    const size_t made = s->pageItems().size();
    k.ui().close("LoginSelectServerView");
    // The parsed groups replace the former ones and are not added to them, so the tab for group 7
    // has to disappear.
    k.login().parseWebServerListGroup(json::array({{{"srv_type", 9}, {"type_name", "九区"}}}));
    s = k.open();
    EXPECT_EQ(tabTitles(k), (std::vector<std::string>{"已有角色", "推荐服务器", "九区"}));
    EXPECT_EQ(s->nowPageItem(), s->pageItems()[0].shared()) << "a reopened window starts on the first tab";
    EXPECT_EQ(s->pageItems().size() + s->pooledPageItems(), made) << "the items are reused, not made anew";
    k.selectTab("九区");
    EXPECT_EQ(cellNames(k), (std::vector<std::string>{"九区一"}));
    // A list update rebuilds while open.
    k.login().parseWebServerListGroup(json::array({{{"srv_type", 7}, {"type_name", "七区"}}}));
    k.app.bus().dispatchEvent(Event::SERVER_LIST_UPDATE);
    EXPECT_EQ(tabTitles(k), (std::vector<std::string>{"已有角色", "推荐服务器", "七区"}));
    k.selectTab("七区");
    // Group 7 had no tab for a while, yet its servers are all here: they come from the recommended
    // list parsed at construction, which a change of the groups does not touch.
    EXPECT_EQ(cellNames(k), (std::vector<std::string>{"三服", "十二服", "百服"}));
}

TEST(LoginSelectServerView, TheCloseButtonLeavesTheChoiceAndAPickClosesOneFrameLater) {
    ChoiceKit k;
    k.bus().listen(Event::SERVER_SELECTED);
    // A known choice set beforehand, so that closing without a pick can be seen to leave it alone.
    k.login().setServerID(12);
    LoginDetailView* detail = k.openDetail();
    LoginSelectServerView* s = k.open();
    k.tapOn(s, "btnClose");
    EXPECT_FALSE(k.opened("LoginSelectServerView"));
    EXPECT_EQ(k.login().getServerID(), 12);
    EXPECT_TRUE(k.bus().only("SERVER_SELECTED").empty());

    s = k.open();
    k.selectTab("推荐服务器");
    // Cell 2 is server 100 in the sorted order 3, 12, 100. It is in maintenance, and it can be
    // picked all the same.
    k.app.tap(*k.cell(2));
    EXPECT_EQ(k.login().getServerID(), 100);
    EXPECT_EQ(k.bus().only("SERVER_SELECTED").size(), 1u);
    EXPECT_TRUE(k.logHas("选择服务器: 百服\t100\t127.0.0.1\t9100"));
    EXPECT_TRUE(k.opened("LoginSelectServerView")) << "not at once";
    // The entry screen has already taken over the pick while the choice is still open, so it
    // learns of it from the event and not from the window's closing.
    EXPECT_EQ(k.text(detail, "labServerName"), "百服");
    EXPECT_EQ(k.picture(detail, "serverStateIcon"), "login.ServerStateIcon4.png");
    // The close is due one frame after the tap; the second frame is a margin.
    k.app.frames(2);
    EXPECT_FALSE(k.opened("LoginSelectServerView"));
    EXPECT_TRUE(k.opened("LoginDetailView"));
}

// A reply for a tab that is no longer selected is dropped.
TEST(LoginSelectServerView, ALateReplyForAnEarlierTabIsDropped) {
    ChoiceKit k;
    // The kit switched the web list off when it was built. It has to be on here, because only then
    // does a group tab ask the backend for its servers.
    k.app.ctx().config().ReqWebServerList = true;
    k.login().parseWebServerListGroup(
        json::array({{{"srv_type", 20}, {"type_name", "慢区"}}, {{"srv_type", 21}, {"type_name", "快区"}}}));
    k.listAnswers["groups_srv_list:20"] = screenskit::ok(json::array({server(2001, "慢服", 20)}), 40);
    k.listAnswers["groups_srv_list:21"] = screenskit::ok(json::array({server(2101, "快服", 21)}));
    k.answerListsByType();
    LoginSelectServerView* s = k.open();
    k.selectTab("慢区");
    // The slow request must be on its way before the tab changes. Otherwise there would be no late
    // reply, and the test would pass without testing anything.
    ASSERT_TRUE(k.pump([&] { return k.listRequests("groups_srv_list:20") == 1; }));
    k.selectTab("快区");
    ASSERT_TRUE(k.pump([&] { return cellNames(k) == std::vector<std::string>{"快服"}; }));
    // The late reply is dropped for the grid only: its server still enters the model's catalogue.
    // That makes it the sign that the reply has been handled, without which an unchanged grid
    // would prove nothing.
    ASSERT_TRUE(k.pump([&] { return k.login().getServerInfoById(2001) != nullptr; })) << "the slow reply came";
    k.settle(5);
    EXPECT_EQ(cellNames(k), (std::vector<std::string>{"快服"}));
    EXPECT_EQ(s->shownServers().size(), 1u);
    // A tap acts on what the cell shows.
    k.app.tap(*k.cell(0));
    EXPECT_EQ(k.login().getServerID(), 2101);
}

// Counts the host calls for both a first opening and a reopening, so a report made only when the
// window is created would fall one short.
TEST(LoginSelectServerView, EachActivationReportsTheServerPageToTheSdk) {
    ChoiceKit k(Settings{.platform = "Android", .sdk = true});
    engine::HostBridge& host = k.app.engine().host();
    // The client may already have made such calls while starting, so the count is compared with
    // this baseline and not with 0.
    const size_t before = host.callsOf("saveRoleInfo").size();
    k.open();
    k.ui().close("LoginSelectServerView");
    k.open();
    EXPECT_EQ(host.callsOf("saveRoleInfo").size(), before + 2);
}
