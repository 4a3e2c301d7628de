/*
 * Checks how controllers and models connect to the global event bus and to the network's packet
 * dispatcher. Small local subclasses record what reaches them; a test registers handlers,
 * dispatches an event or packet, then compares the recorded calls and the listener counts. The bus
 * also carries listeners of the running client, so some counts are taken relative to a value read
 * beforehand. Controllers are locals built on the fixture's context, so they are gone before the
 * fixture is.
 */
#include <gtest/gtest.h>

#include "core/global/Game.h"
#include "SysProtocol.pb.h"
#include "core/common/Network.h"
#include "core/framework/Controller.h"
#include "core/framework/Model.h"
#include "core/global/GlobalEventSet.h"
#include "game/debug/DebugEvents.h"
#include "game/event/Event.h"
#include "game/login/LoginEvents.h"
#include "support/client/ClientFixture.h"

namespace {

inline constexpr EventName<int, std::string> TEST_TWO_ARGS{"TEST_TWO_ARGS"};
inline constexpr EventName<int> TEST_ONE_ARG{"TEST_ONE_ARG"};

// A controller that keeps a little state and clears it only on a restart.
struct ClearingController : Controller {
    using Controller::Controller;
    // Starts at 1 so that a clear shows as 0, while the counter beside it tells one clear from
    // two.
    int state = 1;
    int clears = 0;
    void onGameRestartedHandler() override {
        state = 0;
        ++clears;
    }
};

// Replaces the reconnect handling without calling the base, so the inherited clear is not reached
// from a reconnect.
struct OwnReconnectController : ClearingController {
    using ClearingController::ClearingController;
    int reconnects = 0;
    void onReconnectedHandler() override { ++reconnects; }
};

struct Listening : Controller {
    using Controller::Controller;
    std::vector<std::string> heard;
    void onConnect() { heard.push_back("connect"); }
    void onTwo(int a, const std::string& b) { heard.push_back(std::to_string(a) + b); }
    void onPing(const SysProtocol::SC_SYS_PING& m) { heard.push_back("ping " + std::to_string(m.time())); }
};

struct Hearer : Lifetime {
    std::vector<int> got;
    void onOne(int v) { got.push_back(v); }
};

struct FrameworkTest : ::testing::Test {
    ClientFixture app;
    GlobalEventSet& bus() { return app.ctx().globalEvents(); }
};

// The plain controller shows the default path, where a reconnect ends in the restart handler. The
// other one shows that overriding the reconnect handler cuts that path but leaves a restart
// clearing as before.
TEST_F(FrameworkTest, TheGameLifeEventsReachTheMostDerivedHandlers) {
    struct Case {
        const char* name;
        const EventName<>* event;
        int clears;
        int reconnects;
    };
    const Case cases[] = {
        {"restart clears", &Event::GAME_RESTARTED, 1, 0},
        {"reconnect clears as a restart", &Event::RECONNECTED, 1, 0},
        {"game start does not clear", &Event::GAME_START, 0, 0},
        {"disconnect does not clear", &Event::DIS_CONNECTED, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearingController plain(app.ctx());
        plain.init();
        OwnReconnectController own(app.ctx());
        own.init();
        bus().dispatchEvent(*c.event);
        EXPECT_EQ(plain.clears, c.clears);
        // One clear turns the state from 1 to 0; with no clear it must still be 1.
        EXPECT_EQ(plain.state, c.clears ? 0 : 1);
        if (c.event == &Event::RECONNECTED) {
            EXPECT_EQ(own.reconnects, 1);
            EXPECT_EQ(own.clears, 0) << "its own override does not clear";
        } else {
            EXPECT_EQ(own.clears, c.clears);
        }
    }
}

// The controller's own list gets an entry per add, while the bus keeps a single listener for an
// equal pair. The first removal therefore takes the listener off the bus although one list entry
// remains, and the second dispatch is not heard.
TEST_F(FrameworkTest, APairAddedTwiceIsOneListenerAndListedTwice) {
    Listening c(app.ctx());
    c.addGlobalEventHandler<&Listening::onConnect>(Event::CONNECT);
    c.addGlobalEventHandler<&Listening::onConnect>(Event::CONNECT);
    EXPECT_EQ(c.globalHandlerCount(), 2u);
    bus().dispatchEvent(Event::CONNECT);
    EXPECT_EQ(c.heard.size(), 1u);

    c.removeGlobalEventHandler<&Listening::onConnect>(Event::CONNECT);
    EXPECT_EQ(c.globalHandlerCount(), 1u);
    EXPECT_EQ(bus().listenerCount(Event::CONNECT), 1u) << "GameController's only";
    bus().dispatchEvent(Event::CONNECT);
    EXPECT_EQ(c.heard.size(), 1u);

    // Removing a pair that was never added changes nothing.
    c.removeGlobalEventHandler<&Listening::onTwo>(TEST_TWO_ARGS);
    EXPECT_EQ(c.globalHandlerCount(), 1u);
}

TEST_F(FrameworkTest, ADestroyedControllerTakesItsListenersAndPacketHandlers) {
    Network& net = app.game().network();
    size_t busBefore = bus().listenerCount();
    size_t pingBefore = net.listenerCount(EventType::number(102));
    {
        Listening c(app.ctx());
        c.init();
        c.addGlobalEventHandler<&Listening::onConnect>(Event::CONNECT);
        c.addMsgListener<&Listening::onPing>();
        // One of the five is the CONNECT handler added above; the other four come from init(). The
        // packet handler is counted on the network instead.
        EXPECT_EQ(bus().listenerCount(), busBefore + 5);
        EXPECT_EQ(net.listenerCount(EventType::number(102)), pingBefore + 1);
        SysProtocol::SC_SYS_PING p;
        p.set_time(4);
        net.dispatchEvent(102, p);
        EXPECT_EQ(c.heard, std::vector<std::string>{"ping 4"});
    }
    // The inner scope has ended, so the destructor has run and both counts must be back at their
    // starting values.
    EXPECT_EQ(bus().listenerCount(), busBefore);
    EXPECT_EQ(net.listenerCount(EventType::number(102)), pingBefore);
    // The next packet calls nothing of the destroyed controller.
    net.dispatchEvent(102, SysProtocol::SC_SYS_PING());
    bus().dispatchEvent(Event::CONNECT);
}

TEST_F(FrameworkTest, ControllerPassesEveryArgumentAndAModelOne) {
    Listening c(app.ctx());
    c.addGlobalEventHandler<&Listening::onTwo>(TEST_TWO_ARGS);
    c.dispatchGlobalEvent(TEST_TWO_ARGS, 3, "x");
    EXPECT_EQ(c.heard, std::vector<std::string>{"3x"});

    Hearer h;
    bus().addEventListener<&Hearer::onOne>(TEST_ONE_ARG, &h);
    struct SomeManager : Model {
        using Model::Model;
        int resets = 0;
        void reset() override { ++resets; }
    } model(app.ctx());
    model.dispatchGlobalEvent(TEST_ONE_ARG, 9);
    EXPECT_EQ(h.got, std::vector<int>{9});
    // A model has no way to send an event with two arguments: that does not compile.
    model.reset();
    EXPECT_EQ(model.resets, 1);
    bus().removeEventListener<&Hearer::onOne>(TEST_ONE_ARG, &h);
}

TEST_F(FrameworkTest, SendNetMsgGoesThroughTheFacade) {
    Listening c(app.ctx());
    c.sendNetMsg(SysProtocol::SC_SYS_PING());
    // Nothing has connected the fixture's network, so the send ends in this log line, which
    // carries the message's type name.
    EXPECT_TRUE(app.log().contains("not connected, packet dropped: \tSC_SYS_PING"));
}

} // namespace
