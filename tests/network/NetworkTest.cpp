/*
 * Tests the network facade of the client: packet registration, handlers, counts, profile files and
 * the order of work in a frame. Cases about handlers mostly call dispatchEvent() with a message
 * made on the spot, while cases about traffic first call connect() and then run rounds against the
 * fake server until the expected packet has been counted or heard. Small listener structs record
 * their calls for comparison. Because the clock is manual, time-dependent results such as file
 * names and the disconnect window are exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "BadProtocol.pb.h"
#include "ConnectProtocol.pb.h"
#include "DupIdProtocol.pb.h"
#include "core/global/Game.h"
#include "SysProtocol.pb.h"
#include "TestProtocol.pb.h"
#include "core/common/Network.h"
#include "core/common/Timer.h"
#include "engine/app/FrameBudget.h"
#include "engine/net/NetConnection.h"
#include "support/ErrorText.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"

namespace {

using ConnectProtocol::SC_CONNECT;
using ConnectProtocol::SC_DISCONNECT;
using SysProtocol::SC_SYS_PING;

// A file that can't be opened gives an empty string, so a missing profile shows up as a failed
// comparison.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Turns each call into a line of text, so one comparison checks which handlers ran and with what
// values. When set, during runs inside onPing(), which lets a test change the listeners in the
// middle of a dispatch.
struct Heard : Lifetime {
    std::vector<std::string> lines;
    std::function<void()> during;
    void onPing(const SC_SYS_PING& m) {
        lines.push_back("ping " + std::to_string(m.time()));
        if (during) {
            // Taken out and cleared before the call, so it runs once even if it dispatches another
            // ping. The explicit nullptr is needed because a moved-from std::function has an
            // unspecified state.
            auto f = std::move(during);
            during = nullptr;
            f();
        }
    }
    void onPingToo(const SC_SYS_PING& m) { lines.push_back("too " + std::to_string(m.time())); }
    void onDisconnect(const SC_DISCONNECT& m) { lines.push_back("lost " + std::to_string(m.reason())); }
    void onAnyEcho() { lines.push_back("echo"); }
    void onEcho(const TestProtocol::SC_TEST_ECHO& m) { lines.push_back("echo " + m.text()); }
};

struct NetworkTest : ::testing::Test {
    ClientFixture app;
    Network* net = nullptr;
    FakeGameServer* server = nullptr;

    void SetUp() override {
        net = &app.game().network();
        server = &app.server();
    }
    void round() {
        server->poll();
        net->poll(0);
    }
    bool pump(const std::function<bool()>& done) {
        return pumpUntil(done, [this] { round(); });
    }
    // A failed ASSERT_TRUE returns from this helper only; the calling test goes on.
    void connect() {
        net->connect("127.0.0.1", server->port());
        ASSERT_TRUE(pump([this] {
            return server->hasClient() && net->socket().state() == engine::NetConnection::State::Connected;
        }));
        // Let the connect report go through.
        round();
    }
    SC_SYS_PING ping(int64_t t) {
        SC_SYS_PING p;
        p.set_time(t);
        return p;
    }
};

// Registering the same file again must change nothing, hence the size comparison. The last check
// shows that registration also gives the socket its template, without which received bytes could
// not be turned into a message.
TEST_F(NetworkTest, RegisterProtoEntersEveryPacketOfAFileOnce) {
    // The connection file is registered by the facade itself, the system file at start.
    EXPECT_EQ(net->packetId("CS_CONNECT"), 1u);
    EXPECT_EQ(net->packetId("SC_SYS_PING"), 102u);

    net->registerProto(TestProtocol::CS_TEST_ECHO::descriptor()->file());
    EXPECT_EQ(net->packetId("CS_TEST_ECHO"), 90001u);
    EXPECT_EQ(net->packetId("SC_TEST_KV_LIST"), 90003u);
    EXPECT_EQ(net->packetId("pt_test_record"), std::nullopt) << "not a packet: no id";
    size_t size = net->PacketID().size();
    net->registerProto(TestProtocol::CS_TEST_ECHO::descriptor()->file());
    EXPECT_EQ(net->PacketID().size(), size);
    EXPECT_TRUE(net->socket().hasTemplate(90002));
}

// Registration is not all or nothing: the packet entered before the error keeps its id, and the
// one after it is never reached.
TEST_F(NetworkTest, APacketWithoutIdFailsWithItsNameAndThoseBeforeItStay) {
    EXPECT_EQ(errorOf([&] { net->registerProto(BadProtocol::SC_BAD_FIRST::descriptor()->file()); }),
              "CS_BAD_NO_ID Invalid packetId");
    EXPECT_EQ(net->packetId("SC_BAD_FIRST"), 90101u);
    EXPECT_EQ(net->packetId("SC_BAD_AFTER"), std::nullopt);
}

// SC_DUP_PING claims the id that SC_SYS_PING has held since start. The newcomer is refused, and
// the error must name both so the clash can be found.
TEST_F(NetworkTest, AnIdTakenTwiceFailsNamingBothPackets) {
    std::string err = errorOf([&] { net->registerProto(DupIdProtocol::SC_DUP_PING::descriptor()->file()); });
    EXPECT_NE(err.find("SC_DUP_PING"), std::string::npos) << err;
    EXPECT_NE(err.find("SC_SYS_PING"), std::string::npos) << err;
    EXPECT_EQ(net->packetId("SC_DUP_PING"), std::nullopt);
}

// The packet is taken from the handler's parameter type, so its file has to be registered before
// the listener is added. The same call succeeds once registerProto() has run.
TEST_F(NetworkTest, AHandlerForAPacketNeverRegisteredFails) {
    Heard h;
    EXPECT_EQ(errorOf([&] { net->addMsgListener<&Heard::onEcho>(&h); }), "无法注册一个空的事件名");
    net->registerProto(TestProtocol::CS_TEST_ECHO::descriptor()->file());
    net->addMsgListener<&Heard::onEcho>(&h);
    TestProtocol::SC_TEST_ECHO e;
    e.set_text("x");
    net->dispatchEvent(90002, e);
    EXPECT_EQ(h.lines, std::vector<std::string>{"echo x"});
}

TEST_F(NetworkTest, HandlersOfOneIdEachHearWithTheirOwnOwner) {
    Heard a, b;
    net->addMsgListener<&Heard::onPing>(&a);
    net->addMsgListener<&Heard::onPing>(&b);
    net->addMsgListener<&Heard::onPing>(&b); // the same registration again is one listener
    net->addMsgListener<&Heard::onPingToo>(&b);
    net->dispatchEvent(102, ping(7));
    EXPECT_EQ(a.lines, (std::vector<std::string>{"ping 7"}));
    // Sorted because the test does not depend on the order in which handlers of one id are called.
    // Of the three registrations for b two are identical, which leaves one "ping 7" and one "too
    // 7".
    std::sort(b.lines.begin(), b.lines.end());
    EXPECT_EQ(b.lines, (std::vector<std::string>{"ping 7", "too 7"}));

    // A registration is identified by method and owner together: b loses onPing but keeps
    // onPingToo, and the onPing of a stays.
    net->removeMsgListener<&Heard::onPing>(&b);
    a.lines.clear();
    b.lines.clear();
    net->dispatchEvent(102, ping(8));
    EXPECT_EQ(a.lines, (std::vector<std::string>{"ping 8"}));
    EXPECT_EQ(b.lines, (std::vector<std::string>{"too 8"}));
}

TEST_F(NetworkTest, AHandlerAddedDuringItsPacketHearsTheNextOne) {
    Heard a, late;
    // The listener is added while ping 1 is being dispatched, so it must miss that one and hear
    // only ping 2.
    a.during = [&] { net->addMsgListener<&Heard::onPing>(&late); };
    net->addMsgListener<&Heard::onPing>(&a);
    net->dispatchEvent(102, ping(1));
    EXPECT_TRUE(late.lines.empty());
    net->dispatchEvent(102, ping(2));
    EXPECT_EQ(late.lines, (std::vector<std::string>{"ping 2"}));
}

TEST_F(NetworkTest, AHandlerWithoutArgumentsNamesItsPacket) {
    Heard h;
    net->registerProto(TestProtocol::CS_TEST_ECHO::descriptor()->file());
    // onAnyEcho() has no parameter to take the packet type from, so the type is given as the first
    // template argument.
    net->addMsgListener<TestProtocol::SC_TEST_ECHO, &Heard::onAnyEcho>(&h);
    net->dispatchEvent(90002, TestProtocol::SC_TEST_ECHO());
    EXPECT_EQ(h.lines, std::vector<std::string>{"echo"});
}

// After the client's own disconnect(), a report handled 30 ms later is kept from the handlers,
// while at exactly 50 ms it is heard, so the window excludes its upper end. A close by the server
// is heard without any wait. The reason tells the two apart: 101 for the client's own close, 100
// for the server's.
TEST(NetworkFacade, OwnDisconnectIsDroppedWithinFiftyMilliseconds) {
    struct Case {
        const char* name;
        bool ownClose;
        int64_t waitMs;
        bool heard;
    };
    const Case cases[] = {
        {"30 ms after disconnect", true, 30, false},
        {"50 ms after disconnect", true, 50, true},
        {"80 ms after disconnect", true, 80, true},
        {"server close without disconnect", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture per case keeps counts and the last disconnect time from leaking into the
        // next one. The server shares the fixture's clock.
        ClientFixture one;
        Network& n = one.game().network();
        FakeGameServer srv(&one.clock());
        Heard h;
        n.addMsgListener<&Heard::onDisconnect>(&h);
        n.connect("127.0.0.1", srv.port());
        ASSERT_TRUE(
            pumpUntil([&] { return n.socket().state() == engine::NetConnection::State::Connected && srv.hasClient(); },
                      [&] {
                          srv.poll();
                          n.poll(0);
                      }));
        // Id 3 is the disconnect report. It may have no entry yet, and at() would throw on a
        // missing key.
        int64_t before = n.receiveDic().count(3) ? n.receiveDic().at(3) : 0;
        if (c.ownClose) {
            n.disconnect();
            // The report is handled in poll(), so moving the clock between disconnect() and poll()
            // sets the age it is judged by.
            one.clock().advanceMs(c.waitMs);
            n.poll(0);
        } else {
            srv.closeClient();
            ASSERT_TRUE(pumpUntil([&] { return n.receiveDic().count(3) != 0; },
                                  [&] {
                                      srv.poll();
                                      n.poll(0);
                                  }));
        }
        EXPECT_EQ(n.receiveDic().at(3), before + 1) << "counted either way";
        EXPECT_EQ(h.lines.size(), c.heard ? 1u : 0u);
        if (c.heard) {
            EXPECT_EQ(h.lines[0], c.ownClose ? "lost 101" : "lost 100");
        }
    }
}

// A send counts only when the connection can carry it, so the first echo leaves no entry and the
// two after connect() give 2. With DebugSocket off counting stops, and a further send leaves the
// figure at 2.
TEST_F(NetworkTest, PacketsAreCountedOnlyWhenTheyTravel) {
    TestProtocol::CS_TEST_ECHO e;
    net->registerProto(TestProtocol::CS_TEST_ECHO::descriptor()->file());
    net->sendMsg(e);
    EXPECT_EQ(net->sendDic().count(90001), 0u) << "dropped while not connected";
    EXPECT_TRUE(app.log().contains("not connected, packet dropped: \tCS_TEST_ECHO"));

    connect();
    EXPECT_EQ(net->sendDic().at(1), 1) << "the connect request is counted";
    net->sendMsg(e);
    net->sendMsg(e);
    EXPECT_EQ(net->sendDic().at(90001), 2);
    server->send(ping(3));
    ASSERT_TRUE(pump([&] { return net->receiveDic().count(102) != 0; }));
    EXPECT_EQ(net->receiveDic().at(102), 1);
    EXPECT_EQ(net->receiveDic().at(2), 1) << "the connect report";

    app.ctx().config().DebugSocket = false;
    net->sendMsg(e);
    EXPECT_EQ(net->sendDic().at(90001), 2);
}

TEST_F(NetworkTest, ConnectAndDisconnectLogTheirWarnings) {
    net->connect("127.0.0.1", server->port());
    EXPECT_TRUE(app.log().contains("请求链接 \t127.0.0.1\t" + std::to_string(server->port())));
    net->disconnect();
    EXPECT_TRUE(app.log().contains("断开链接"));
    // Exact equality holds because the manual clock does not move between disconnect() and this
    // check.
    EXPECT_EQ(net->lastActiveDisconnectTime(), app.clock().uptimeMs());
}

TEST_F(NetworkTest, ProfileOfFortyTwoSecondsWritesTwoFiles) {
    connect();
    net->startProfile();
    EXPECT_TRUE(net->sendDic().empty()) << "a profile starts with empty counts";
    TestProtocol::CS_TEST_ECHO e;
    e.set_text("hello");
    net->registerProto(TestProtocol::CS_TEST_ECHO::descriptor()->file());
    net->sendMsg(e);
    server->send(ping(1));
    server->send(ping(2));
    ASSERT_TRUE(pump([&] { return net->receiveDic().count(102) && net->receiveDic().at(102) == 2; }));
    // The file names carry the profile's length in whole seconds: 42000 ms gives "send 42.csv" and
    // "receive 42.csv".
    app.clock().advanceMs(42000);
    net->stopProfile();

    std::string dir = app.dataDir() + "/";
    EXPECT_EQ(readFile(dir + "send 42.csv"),
              "id, count, size(byte)\n90001, 1, " + std::to_string(8 + e.ByteSizeLong()) + "\n");
    // Each packet is counted with 8 bytes on top of its body. The size of ping(1) can stand for
    // both pings, since times 1 and 2 encode to the same length.
    EXPECT_EQ(readFile(dir + "receive 42.csv"),
              "id, count, size(byte)\n102, 2, " + std::to_string(2 * (8 + ping(1).ByteSizeLong())) + "\n");
}

TEST_F(NetworkTest, AnUnwritableSendProfileStillLeavesTheReceiveFile) {
    std::string dir = app.dataDir() + "/";
    // A directory under the file's name makes opening it for writing fail. The clock stands still
    // during the profile, hence the 0 in the name.
    std::filesystem::create_directory(dir + "send 0.csv");
    net->startProfile();
    net->stopProfile();
    EXPECT_TRUE(app.log().contains("can't open file:\tsend 0.csv"));
    EXPECT_EQ(readFile(dir + "receive 0.csv"), "id, count, size(byte)\n");
}

TEST_F(NetworkTest, TimersRunBeforeThePacketsOfTheFrame) {
    connect();
    struct Order : Lifetime {
        std::vector<std::string> seen;
        void onPing(const SC_SYS_PING&) { seen.push_back("packet"); }
        void onTimer() { seen.push_back("timer"); }
    } order;
    net->addMsgListener<&Order::onPing>(&order);
    server->send(ping(1));
    // Wait until the bytes are on the client's side, without delivering them.
    ASSERT_TRUE(pumpUntil([&] { return server->hasClient(); }, [&] { server->poll(); }));
    // Only the server is polled here, so the ping is sent but stays unread. Polling net as well
    // would deliver it before the timer has been set.
    for (int i = 0; i < 100; ++i) {
        server->poll();
    }
    app.game().timer().delayCallback(0, &Order::onTimer, &order);
    // With a delay of 0 and the clock moved by 1 ms, the timer is due in the very frame that also
    // reads the packet, so the two compete and their order shows.
    app.clock().advanceMs(1);
    app.frames(1);
    EXPECT_EQ(order.seen, (std::vector<std::string>{"timer", "packet"})) << "both in one frame, timer first";
}

TEST_F(NetworkTest, AHandlerErrorReachesTheErrorHandlerAndLaterPacketsStillCome) {
    connect();
    struct Failing : Lifetime {
        int calls = 0;
        void onPing(const SC_SYS_PING& m) {
            // Counted before the throw, so the failing call is included. Reaching 2 therefore
            // proves that ping 2 still came after ping 1 had failed.
            ++calls;
            if (m.time() == 1) {
                throw ScriptError("ping handler failed");
            }
        }
    } f;
    net->addMsgListener<&Failing::onPing>(&f);
    server->send(ping(1));
    server->send(ping(2));
    ASSERT_TRUE(pumpUntil([&] { return f.calls == 2; }, [&] { app.frames(1); }, 10000));
    EXPECT_TRUE(app.log().contains("ping handler failed"));
}

TEST_F(NetworkTest, ASlowHandlerLogsTheProtocolWarning) {
    // Handler cost is measured on this scripted clock, so the slow handler spends its 9 ms without
    // any real waiting and the result does not depend on the machine.
    engine::ScriptedCostClock cost;
    Timer& timer = app.game().timer();
    timer.setCostClock(cost);
    timer.setBudgetCheck(true);
    struct Slow : Lifetime {
        engine::ScriptedCostClock* cost;
        void onPing(const SC_SYS_PING&) { cost->advanceMs(9); }
    } slow;
    slow.cost = &cost;
    net->addMsgListener<&Slow::onPing>(&slow);
    net->dispatchEvent(102, ping(1));
    bool found = false;
    for (const std::string& line : app.log().at(0)) {
        // rfind() with position 0 tests for a prefix. The line must begin with the warning, the
        // owner's type name and the packet id.
        found = found || line.rfind("协议处理性能警告:Slow 102\n", 0) == 0;
    }
    EXPECT_TRUE(found);
}

} // namespace
