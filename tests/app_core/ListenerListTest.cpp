/*
 * Tests how a controller records its listeners and takes them off and puts them back, for bus
 * events and for network packets. A small controller and its helper register handlers, the fixture
 * raises both events and a packet, and the tests compare what was heard with the listener counts
 * at the source. Stopping unhooks a listener but keeps its record, which is what lets a later
 * start restore it. The last test uses a list on its own, moving the same record from one event
 * source to another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SysProtocol.pb.h"
#include "core/common/Network.h"
#include "core/framework/Controller.h"
#include "core/framework/ListenerList.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "support/client/ClientFixture.h"

namespace {

inline constexpr EventName<int> LIST_ONE{"LIST_ONE"};
inline constexpr EventName<> LIST_TWO{"LIST_TWO"};

// A helper whose handlers its controller registers.
struct Helper : Lifetime {
    int pings = 0;
    void onPing(const SysProtocol::SC_SYS_PING&) { ++pings; }
};

struct Scened : Controller {
    using Controller::Controller;
    // Holds text in arrival order, so a handler called twice or out of turn shows up in a plain
    // comparison.
    std::vector<std::string> heard;
    void onOne(int v) { heard.push_back("one " + std::to_string(v)); }
    void onTwo() { heard.push_back("two"); }
    void onPing(const SysProtocol::SC_SYS_PING& m) { heard.push_back("ping " + std::to_string(m.time())); }
    Helper helper;
    void fill() {
        registerEventListener<&Scened::onOne>(LIST_ONE);
        registerEventListener<&Scened::onTwo>(LIST_TWO);
        registerMsgListener<&Scened::onPing>();
        // The handler belongs to the helper, yet the record goes into the controller's list, so
        // stopping the controller's packets silences the helper as well.
        registerMsgListener<&Helper::onPing>(&helper);
    }
};

struct ListenerListTest : ::testing::Test {
    ClientFixture app;
    GlobalEventSet& bus() { return app.ctx().globalEvents(); }
    Network& net() { return app.game().network(); }
    // 102 is the id raiseAll dispatches the ping under, so this counts the handlers that packet
    // reaches.
    size_t pings() { return net().listenerCount(EventType::number(102)); }
    void raiseAll(int v) {
        bus().dispatchEvent(LIST_ONE, v);
        bus().dispatchEvent(LIST_TWO);
        SysProtocol::SC_SYS_PING p;
        p.set_time(v);
        net().dispatchEvent(102, p);
    }
};

TEST_F(ListenerListTest, StopAndStartTakeEachKindOffAndBackKeepingTheRecords) {
    // The running client may have listeners of its own, so the tests compare against these
    // starting counts and not against zero.
    const size_t busBefore = bus().listenerCount();
    const size_t pingBefore = pings();
    Scened c(app.ctx());
    c.fill();
    EXPECT_EQ(bus().listenerCount(), busBefore + 2) << "registered when recorded";
    EXPECT_EQ(pings(), pingBefore + 2);
    raiseAll(1);
    EXPECT_EQ(c.heard, (std::vector<std::string>{"one 1", "two", "ping 1"}));
    EXPECT_EQ(c.helper.pings, 1);

    c.stopAllEventListener();
    // The repeated stop must change nothing, just as the repeated start further down must not hook
    // a handler twice.
    c.stopAllEventListener();
    EXPECT_EQ(bus().listenerCount(), busBefore);
    EXPECT_EQ(pings(), pingBefore + 2) << "the packet list is its own";
    EXPECT_EQ(c.eventList().size(), 2u);
    EXPECT_EQ(c.eventList().activeCount(), 0u);
    c.stopAllMsgListener();
    EXPECT_EQ(pings(), pingBefore);
    c.heard.clear();
    raiseAll(2);
    EXPECT_TRUE(c.heard.empty());

    c.startAllMsgListener();
    c.startAllEventListener();
    c.startAllEventListener();
    EXPECT_EQ(bus().listenerCount(), busBefore + 2);
    EXPECT_EQ(pings(), pingBefore + 2);
    EXPECT_EQ(c.eventList().activeCount(), 2u);
    EXPECT_EQ(c.msgList().activeCount(), 2u);
    raiseAll(3);
    EXPECT_EQ(c.heard, (std::vector<std::string>{"one 3", "two", "ping 3"})) << "each heard once";
    EXPECT_EQ(c.helper.pings, 2);
}

TEST_F(ListenerListTest, TheControllerTakesWhateverIsRegisteredWhenItGoes) {
    const size_t busBefore = bus().listenerCount();
    const size_t pingBefore = pings();
    struct Case {
        const char* name;
        bool stopEvents;
        bool stopMsgs;
    };
    // The middle case leaves packets hooked while events are off, so the controller's end has to
    // cope with a mix of active and stopped records.
    const Case cases[] = {
        {"all registered", false, false},
        {"events stopped", true, false},
        {"both stopped", true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        {
            Scened c(app.ctx());
            c.init();
            c.fill();
            if (k.stopEvents) {
                c.stopAllEventListener();
            }
            if (k.stopMsgs) {
                c.stopAllMsgListener();
            }
        }
        EXPECT_EQ(bus().listenerCount(), busBefore);
        EXPECT_EQ(pings(), pingBefore);
        raiseAll(4);
    }
}

struct Plain : Lifetime {
    int got = 0;
    void onOne(int v) { got += v; }
};

TEST(ListenerList, ASourceGoneFirstLeavesNothingToTakeOffAndAFreshOneTakesThemAll) {
    Plain owner;
    ListenerList list;
    {
        EventSet first;
        list.addEvent<&Plain::onOne>(first, LIST_ONE, &owner);
        first.dispatchEvent(LIST_ONE, 2);
        EXPECT_EQ(list.activeCount(), 1u);
    }
    // The source ended with the block above. The record is no longer active but is still held,
    // which is why startAll can hook it to the next source.
    EXPECT_EQ(list.activeCount(), 0u);
    list.stopAll();

    EventSet second;
    list.startAll(second);
    EXPECT_EQ(second.listenerCount(LIST_ONE), 1u);
    second.dispatchEvent(LIST_ONE, 5);
    // 2 from the first source plus 5 from the second.
    EXPECT_EQ(owner.got, 7);

    // Moved to a third source, the second hears nothing more.
    EventSet third;
    list.startAll(third);
    EXPECT_EQ(second.listenerCount(LIST_ONE), 0u);
    EXPECT_EQ(third.listenerCount(LIST_ONE), 1u);
}

} // namespace
