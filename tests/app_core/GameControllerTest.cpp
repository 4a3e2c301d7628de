/*
 * Drives GameController through bus events and packets and watches the results in the game
 * manager, the login controller, the alert, the toasts, the error window and the viewport. Most
 * packets are dispatched straight into the network object, without a socket; the last test
 * connects to the fake server for the full round trip. Time is a test clock that moves when a test
 * advances it or runs frames, and timers are observed by running a frame at the wanted uptime.
 * Timer ids of 0 mean that nothing is pending.
 */
#include <gtest/gtest.h>

#include "engine/scene/Viewport.h"

#include <cmath>

#include "ConnectProtocol.pb.h"
#include "core/global/Game.h"
#include "GameController.h"
#include "SysProtocol.pb.h"
#include "core/common/Network.h"
#include "core/common/Timer.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/Engine.h"
#include "engine/net/NetConnection.h"
#include "game/debug/view/ScriptErrorView.h"
#include "game/debug/DebugEvents.h"
#include "game/event/Event.h"
#include "game/login/LoginEvents.h"
#include "game/login/LoginController.h"
#include "game/tip/Alert.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"

namespace {

// Counts two bus events, so a test can tell a single dispatch from a repeated one.
struct Counter : Lifetime {
    int changeAccount = 0;
    int disconnected = 0;
    void onChangeAccount() { ++changeAccount; }
    void onDisconnected() { ++disconnected; }
};

struct GameControllerTest : ::testing::Test {
    // The shipped resources (the windows' layouts) with the test's channel and language tables.
    explicit GameControllerTest(std::string platform = "Windows")
        : app(FixtureOptions{.platform = platform, .folders = {{"", CLIENT_TESTS_DIR "/app_core/system_res"}}},
              Start::Loaded) {}

    // Declared before the counter, so it is destroyed after it: the bus still exists while the
    // registered counter goes away.
    ClientFixture app;
    Counter counter;

    void SetUp() override {
        bus().addEventListener<&Counter::onChangeAccount>(Event::REQUEST_CHANGE_ACCOUNT, &counter);
        bus().addEventListener<&Counter::onDisconnected>(Event::DIS_CONNECTED, &counter);
        // The login flow clears the reason when it connects.
        app.ctx().gameManager().setDisconnectReason(DisconnectReason::None);
    }

    ModulesDefine& modules() { return app.ctx().modules(); }
    GlobalEventSet& bus() { return app.ctx().globalEvents(); }
    GameController& gc() { return modules().get<GameController>(); }
    LoginController& login() { return modules().get<LoginController>(); }
    Alert& alert() { return modules().get<Alert>(); }
    Network& net() { return app.game().network(); }
    GameManager& gm() { return app.ctx().gameManager(); }
    UI& ui() { return app.game().ui(); }
    ScriptErrorView* errorView() { return ui().getView<ScriptErrorView>("ScriptErrorView"); }

    // Delivers the packet as if it had arrived, under the id the network has for its type, so no
    // connection is needed.
    void ping(int64_t t) {
        SysProtocol::SC_SYS_PING p;
        p.set_time(t);
        net().dispatchEvent(net().idOf<SysProtocol::SC_SYS_PING>(), p);
    }
    // Milliseconds of uptime, to the microsecond: frame pacing moves the clock by fractions.
    double now() { return double(app.clock().uptimeMicros()) / 1000.0; }
    // One frame that starts at the given uptime.
    void frameAt(double uptimeMs) {
        // Rounding to whole microseconds keeps a sum of fractional milliseconds from landing just
        // before a due time. The clock can't go back, so a target in the past fails the assertion;
        // that leaves this helper but does not end the calling test.
        int64_t target = std::llround(uptimeMs * 1000.0);
        ASSERT_GE(target, app.clock().uptimeMicros());
        app.clock().advanceMicros(target - app.clock().uptimeMicros());
        app.frames(1);
    }
};

TEST_F(GameControllerTest, APingSetsTheServerClockAndStartsTheWatchdog) {
    ping(1700001234);
    EXPECT_EQ(gm().getServerTime(), 1700001234);
    EXPECT_NE(gc().disconnectWatchdog(), 0);
}

// The server time is still taken from the ping; the background state suppresses just the watchdog.
// The frame 16 seconds later lies past the 15-second limit, so a watchdog started by mistake would
// have fired.
TEST_F(GameControllerTest, APingInTheBackgroundStartsNoWatchdog) {
    bus().dispatchEvent(Event::APP_ENTER_BACKGROUND);
    EXPECT_TRUE(gm().getAppIsBackground());
    ping(1700000500);
    EXPECT_EQ(gm().getServerTime(), 1700000500);
    EXPECT_EQ(gc().disconnectWatchdog(), 0);
    double t0 = now();
    frameAt(t0 + 16000);
    EXPECT_TRUE(login().disconnectCalls().empty());
}

// The first ping would be due at t0 + 15000. The second comes at about t0 + 10000 and moves the
// due time to 15 seconds after itself. The frame at t0 + 15000 passes the old due time without
// effect, the one at 14900 after the second ping is 100 ms early, and the one at 15000 fires.
TEST_F(GameControllerTest, TwoPingsTenSecondsApartLeaveOneWatchdogDueAfterTheSecond) {
    double t0 = now();
    ping(1);
    frameAt(t0 + 10000);
    ping(2);
    double second = now();
    frameAt(t0 + 15000);
    frameAt(second + 14900);
    EXPECT_TRUE(login().disconnectCalls().empty()) << "the first watchdog was stopped";
    frameAt(second + 15000);
    ASSERT_EQ(login().disconnectCalls(), std::vector<DisconnectReason>{DisconnectReason::TimeOut});
    EXPECT_EQ(gm().getDisconnectReason(), DisconnectReason::TimeOut);
    EXPECT_EQ(counter.disconnected, 1);
    EXPECT_EQ(gc().disconnectWatchdog(), 0);
    // Another 25 seconds without a ping add no second call: the watchdog fires once and waits for
    // a new ping to start it.
    frameAt(second + 40000);
    EXPECT_EQ(login().disconnectCalls().size(), 1u);
}

// A ping every five seconds, as the heartbeat brings them, keeps one watchdog whose due time
// each ping moves on; once they stop it fires fifteen seconds after the last.
TEST_F(GameControllerTest, PingsEveryFiveSecondsKeepOneWatchdogDueAfterTheLast) {
    Timer& timer = app.game().timer();
    double t = now();
    ping(1);
    const int64_t watchdog = gc().disconnectWatchdog();
    ASSERT_NE(watchdog, 0);
    // Counts both kinds of timer, so a leftover from any ping would raise the sum whichever kind
    // it is.
    const size_t timers = timer.intervalTimerCount() + timer.frameTimerCount();
    // Twenty-four more pings cover two minutes, many times the 15-second limit. An unchanged id
    // and timer count show that the pending timer is moved on and not replaced by a new one.
    for (int i = 2; i <= 25; ++i) {
        frameAt(t + 5000);
        t = now();
        ping(i);
    }
    EXPECT_TRUE(login().disconnectCalls().empty());
    EXPECT_EQ(gc().disconnectWatchdog(), watchdog);
    EXPECT_EQ(timer.intervalTimerCount() + timer.frameTimerCount(), timers);
    frameAt(t + 14900);
    EXPECT_TRUE(login().disconnectCalls().empty());
    frameAt(t + 15000);
    EXPECT_EQ(login().disconnectCalls(), std::vector<DisconnectReason>{DisconnectReason::TimeOut});
    EXPECT_EQ(gc().disconnectWatchdog(), 0);
}

// Each entry is one way to end the watch. After it the id must be 0 at once, and a frame 20
// seconds later, past the limit, must bring no disconnect.
TEST_F(GameControllerTest, TheWatchdogStopsOnConnectChangeOfAccountAndBackground) {
    struct Case {
        const char* name;
        std::function<void(GameControllerTest&)> stop;
    };
    const Case cases[] = {
        {"SC_CONNECT",
         [](GameControllerTest& t) {
             t.net().dispatchEvent(t.net().idOf<ConnectProtocol::SC_CONNECT>(), ConnectProtocol::SC_CONNECT());
         }},
        {"CONNECT", [](GameControllerTest& t) { t.bus().dispatchEvent(Event::CONNECT); }},
        {"REQUEST_CHANGE_ACCOUNT", [](GameControllerTest& t) { t.bus().dispatchEvent(Event::REQUEST_CHANGE_ACCOUNT); }},
        {"APP_ENTER_BACKGROUND", [](GameControllerTest& t) { t.bus().dispatchEvent(Event::APP_ENTER_BACKGROUND); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A ping in the background starts no watchdog, so each case first returns to the
        // foreground. That keeps a case independent of the one before it, whatever the order of
        // the table.
        bus().dispatchEvent(Event::APP_LEAVE_BACKGROUND);
        ping(1);
        ASSERT_NE(gc().disconnectWatchdog(), 0);
        c.stop(*this);
        EXPECT_EQ(gc().disconnectWatchdog(), 0);
        frameAt(now() + 20000);
        EXPECT_TRUE(login().disconnectCalls().empty());
    }
}

// The limit is 180000 ms: the frame at 179000 is one second short and the next one is exactly on
// it. The last frame, at 400000, lies beyond a second period, which would end at 360000, and so
// shows that the timer does not repeat.
TEST_F(GameControllerTest, ThreeMinutesInTheBackgroundReturnToLogin) {
    double t0 = now();
    bus().dispatchEvent(Event::APP_ENTER_BACKGROUND);
    EXPECT_NE(gc().returnToLoginTimer(), 0);
    frameAt(t0 + 179000);
    EXPECT_EQ(counter.changeAccount, 0);
    frameAt(t0 + 180000);
    EXPECT_EQ(counter.changeAccount, 1);
    EXPECT_EQ(gc().returnToLoginTimer(), 0);
    frameAt(t0 + 400000);
    EXPECT_EQ(counter.changeAccount, 1);
}

TEST_F(GameControllerTest, ReturningAfter179SecondsSendsNothing) {
    double t0 = now();
    bus().dispatchEvent(Event::APP_ENTER_BACKGROUND);
    frameAt(t0 + 179000);
    bus().dispatchEvent(Event::APP_LEAVE_BACKGROUND);
    EXPECT_EQ(gc().returnToLoginTimer(), 0);
    EXPECT_FALSE(gm().getAppIsBackground());
    // The stopped timer would have been due at t0 + 180000, well before this frame.
    frameAt(t0 + 400000);
    EXPECT_EQ(counter.changeAccount, 0);
    EXPECT_EQ(gc().disconnectWatchdog(), 0) << "the next ping starts the watchdog, not the foreground";
}

// If the second entry started a new timer and lost the id of the first, leaving would stop the
// later one and the first would still fire at t0 + 180000. The frame at 400000 would reveal it.
TEST_F(GameControllerTest, EnteringTheBackgroundTwiceKeepsOneTimer) {
    double t0 = now();
    bus().dispatchEvent(Event::APP_ENTER_BACKGROUND);
    frameAt(t0 + 60000);
    bus().dispatchEvent(Event::APP_ENTER_BACKGROUND);
    bus().dispatchEvent(Event::APP_LEAVE_BACKGROUND);
    frameAt(t0 + 400000);
    EXPECT_EQ(counter.changeAccount, 0) << "no forgotten timer fires in the foreground";
}

// The three values differ, so a field stored under the wrong name would be noticed.
TEST_F(GameControllerTest, ServerDateSetsTheThreeTimes) {
    SysProtocol::SC_SYS_DATE d;
    d.set_time(1700000000);
    d.set_opendate(1690000000);
    d.set_mergedate(1695000000);
    net().dispatchEvent(net().idOf<SysProtocol::SC_SYS_DATE>(), d);
    EXPECT_EQ(gm().getServerTime(), 1700000000);
    EXPECT_EQ(gm().getOpenServerTime(), 1690000000);
    EXPECT_EQ(gm().getMergeServerTime(), 1695000000);
}

// The parameters fill the text of the language entry in the order they were added: "A" comes first
// and "30" becomes the minutes.
TEST_F(GameControllerTest, AServerErrorIsShownAsAToastWithItsParameters) {
    SysProtocol::SC_SYS_ERROR e;
    e.set_lang_id(7001);
    e.add_params("A");
    e.add_params("30");
    net().dispatchEvent(net().idOf<SysProtocol::SC_SYS_ERROR>(), e);
    EXPECT_EQ(app.toastMarkup(),
              std::vector<std::string>{
                  "<font color='#FFFFFF'><text align = center>服务器维护中，A将在30分钟后关闭</text></font>"});
}

TEST_F(GameControllerTest, EqualAssetVersionsShowNothingAndOthersForceARestart) {
    bus().dispatchEvent(Event::GET_ASSETS_VERSION_SUCCESS, AssetsVersionRecord{"1.0.3", "1.0.3"});
    EXPECT_TRUE(app.alerts().empty());
    bus().dispatchEvent(Event::GET_ASSETS_VERSION_SUCCESS, AssetsVersionRecord{"1.0.3", "1.0.4"});
    ASSERT_TRUE(alert().isShown());
    // Refers to data held by the alert, so it is read while the alert is still shown, before the
    // button is pressed.
    const AlertData& d = *alert().shown();
    EXPECT_EQ(d.content, "发现必要的更新，将重新启动游戏");
    EXPECT_EQ(d.type, 1);
    EXPECT_EQ(d.style, 1);
    EXPECT_FALSE(d.showCheckbox);
    EXPECT_TRUE(d.hideClose);
    EXPECT_EQ(d.sender, &gc());
    alert().pressClose();
    EXPECT_TRUE(alert().isShown()) << "no close button";
    // On Windows the button does nothing more.
    alert().pressOk();
    EXPECT_FALSE(alert().isShown());
    EXPECT_EQ(app.engine().host().callsOf("restartApplication").size(), 0u);

    net().dispatchEvent(net().idOf<SysProtocol::SC_HOT_UPDATE_NOTIFI>(), SysProtocol::SC_HOT_UPDATE_NOTIFI());
    // The fixture keeps the alerts in a list that outlives their closing. One entry comes from the
    // differing versions and one from the update packet; the equal versions added none.
    EXPECT_EQ(app.alerts(), std::vector<std::string>(2, "发现必要的更新，将重新启动游戏"));
}

// The same set-up on the other platform, where the forced-update button does call the host.
struct GameControllerOnAndroid : GameControllerTest {
    GameControllerOnAndroid() : GameControllerTest("Android") {}
};

TEST_F(GameControllerOnAndroid, TheForcedUpdateButtonRestartsWithTheSdkLogin) {
    net().dispatchEvent(net().idOf<SysProtocol::SC_HOT_UPDATE_NOTIFI>(), SysProtocol::SC_HOT_UPDATE_NOTIFI());
    alert().pressOk();
    const auto restarts = app.engine().host().callsOf("restartApplication");
    ASSERT_EQ(restarts.size(), 1u);
    EXPECT_EQ(restarts[0]->className, "com/corvessa/tanlore/sdk/UserSdk");
    // The JNI signature of a method that takes no arguments and returns nothing.
    EXPECT_EQ(restarts[0]->signature, "()V");

    app.ctx().config().SDKLogin = false;
    net().dispatchEvent(net().idOf<SysProtocol::SC_HOT_UPDATE_NOTIFI>(), SysProtocol::SC_HOT_UPDATE_NOTIFI());
    alert().pressOk();
    // Recorded calls add up over the test, so a count that stays at 1 means the second press, with
    // the SDK login switched off, restarted nothing.
    EXPECT_EQ(app.engine().host().callsOf("restartApplication").size(), 1u);
}

// While the window is open the first report stays and later ones are dropped. Its own close button
// clears the way, so the third error is shown, in the same view object as before.
TEST_F(GameControllerTest, AScriptErrorOpensTheWindowOnce) {
    bus().dispatchEvent(Event::SCRIPT_ERROR, std::string("first<br/>line"));
    ScriptErrorView* view = errorView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(ui().isOpened("ScriptErrorView"));
    EXPECT_EQ(view->errorText(), "first<br/>line");
    bus().dispatchEvent(Event::SCRIPT_ERROR, std::string("second"));
    EXPECT_EQ(view->errorText(), "first<br/>line");
    EXPECT_FALSE(app.log().contains("error return")) << "an open window is not given the text";
    app.tap(*view->getWidget("btnClose"));
    EXPECT_FALSE(ui().isOpened("ScriptErrorView"));
    bus().dispatchEvent(Event::SCRIPT_ERROR, std::string("third"));
    ASSERT_EQ(errorView(), view) << "reopened from the cache";
    EXPECT_EQ(view->errorText(), "third");
}

// A window closed by the manager keeps its report: the next error reopens it showing the
// first one, until its own close button is used.
TEST_F(GameControllerTest, AnErrorWindowClosedByTheManagerKeepsItsText) {
    bus().dispatchEvent(Event::SCRIPT_ERROR, std::string("first"));
    // Closes the window past its own button, which is the step that would have let go of the text.
    ui().close("ScriptErrorView");
    bus().dispatchEvent(Event::SCRIPT_ERROR, std::string("second"));
    ASSERT_TRUE(ui().isOpened("ScriptErrorView"));
    EXPECT_EQ(errorView()->errorText(), "first");
    // This line appears when the view gets a text while it still holds one. An error that arrives
    // with the window already open does not get that far and logs nothing of the kind.
    EXPECT_TRUE(app.log().contains("error return"));
}

TEST_F(GameControllerTest, AnErrorInAFrameReachesTheWindowWhenTheSettingsShowErrors) {
    // Has to be on before the frame in which the callback fails.
    app.ctx().config().SHOW_SCRIPT_ERROR = true;
    struct Failing : Lifetime {
        void fail() { error("boom\tin a frame"); }
    } failing;
    app.game().timer().delayCallback(0, &Failing::fail, &failing);
    frameAt(now() + 1);
    ASSERT_TRUE(ui().isOpened("ScriptErrorView"));
    // Searches for a part, because the report may hold more than the message. The tab of the
    // message has become four spaces.
    EXPECT_NE(errorView()->errorText().find("boom    in a frame"), std::string::npos) << errorView()->errorText();
}

TEST_F(GameControllerTest, WithoutTheSwitchAnErrorOpensNoWindow) {
    struct Failing : Lifetime {
        void fail() { error("quiet"); }
    } failing;
    app.game().timer().delayCallback(0, &Failing::fail, &failing);
    frameAt(now() + 1);
    EXPECT_TRUE(app.log().contains("quiet"));
    // A null object means the window was never built, which is stronger than its being closed.
    EXPECT_EQ(ui().getUIObj("ScriptErrorView"), nullptr);
}

// The cap is 16384, so 16385 is refused, and one bad side refuses the pair. A sign, a trailing
// space, a fraction and a hexadecimal form are refused too, although std::stod would read a number
// from each of them.
TEST(GameControllerResolution, OnlyWholeNumbersFromOneToTheCapAreRead) {
    struct Case {
        const char* w;
        const char* h;
        bool read;
    };
    const Case cases[] = {
        {"1280", "720", true},       {"1", "16384", true},    {"0", "720", false},     {"-5", "720", false},
        {"12.5", "720", false},      {"1280", "abc", false},  {"", "720", false},      {"16385", "720", false},
        {"99999999999", "1", false}, {"+1280", "720", false}, {"1280 ", "720", false}, {"0x10", "720", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.w) + " x " + c.h);
        std::optional<engine::Size> s = GameController::readResolution(ResolutionRecord{c.w, c.h});
        EXPECT_EQ(s.has_value(), c.read);
        if (c.read) {
            EXPECT_EQ(s->width, std::stod(c.w));
            EXPECT_EQ(s->height, std::stod(c.h));
        }
    }
}

TEST_F(GameControllerTest, ABadResolutionIsLoggedAndIgnored) {
    bus().dispatchEvent(Event::REQUEST_CHANGE_RESOLUTION, ResolutionRecord{"-1", "720"});
    EXPECT_TRUE(app.log().contains("render resolution ignored"));
}

TEST_F(GameControllerTest, TheResolutionCommandReachesTheViewport) {
    auto viewport = app.game().getViewport();
    // Fixes the screen size, so that the later request for 1280 x 720 equals it.
    app.engine().app().setScreenSize({1280, 720});
    bus().dispatchEvent(Event::REQUEST_CHANGE_RESOLUTION, ResolutionRecord{"960", "540"});
    ASSERT_TRUE(viewport->getRenderResolution().has_value());
    EXPECT_EQ(*viewport->getRenderResolution(), (engine::Size{960, 540}));
    // The screen's own size switches the custom resolution off.
    bus().dispatchEvent(Event::REQUEST_CHANGE_RESOLUTION, ResolutionRecord{"1280", "720"});
    EXPECT_FALSE(viewport->getRenderResolution().has_value());
    // An unreadable height leaves the setting as it was, here switched off, instead of applying
    // the width alone.
    bus().dispatchEvent(Event::REQUEST_CHANGE_RESOLUTION, ResolutionRecord{"960", "abc"});
    EXPECT_FALSE(viewport->getRenderResolution().has_value());
}

// The whole loop: the heartbeat goes out, the server's ping answer feeds the watchdog.
TEST_F(GameControllerTest, TheServersPingAnswerFeedsTheWatchdog) {
    net().connect("127.0.0.1", app.server().port());
    // Runs frames until the socket reports a connection; the last argument limits the wait, so a
    // failed connection ends the test and does not hang it.
    ASSERT_TRUE(pumpUntil([&] { return net().socket().state() == engine::NetConnection::State::Connected; },
                          [&] { app.frames(1); }, 10000));
    // Makes the five-second heartbeat due without waiting in real time. One such step is also why
    // exactly one heartbeat is expected at the end.
    app.clock().advanceMs(5000);
    ASSERT_TRUE(pumpUntil([&] { return gc().disconnectWatchdog() != 0; }, [&] { app.frames(1); }, 10000));
    EXPECT_EQ(gm().getServerTime(), app.clock().epochSeconds());
    EXPECT_EQ(app.server().heartbeats(), 1);
}

} // namespace
