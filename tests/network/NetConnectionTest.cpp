/*
 * Exercises a client connection against a fake server over local sockets, with a hand-driven clock
 * in place of real time. A NetKit holds both ends, and what the connection reports, be it a
 * connect answer, a packet or a lost link, is recorded in got in the order it came. Sockets need
 * polling, so a test pumps until a condition holds, and steps the clock where a heartbeat or a
 * deadline is at stake. The last test does without a server and checks which connection's logger
 * receives protobuf's complaints.
 */
#include <gtest/gtest.h>

#include <asio.hpp>

#include "engine/app/FrameBudget.h"
#include "engine/net/FrameCodec.h"
#include "network/NetTestKit.h"

namespace {

// A cost clock on which every reading costs a fixed time.
class SteppingCostClock final : public engine::CostClock {
public:
    explicit SteppingCostClock(int64_t stepMicros) : mStep(stepMicros) {}
    // Advances before it returns, so the first reading is already one step: a step of 1000 gives
    // 1000, 2000, 3000 and so on. The measured cost thus does not depend on the machine.
    int64_t nowMicros() override { return mNow += mStep; }

private:
    int64_t mStep;
    int64_t mNow = 0;
};

using ConnectProtocol::SC_CONNECT;
using ConnectProtocol::SC_DISCONNECT;
using SysProtocol::SC_SYS_ERROR;
using SysProtocol::SC_SYS_PING;
using TestProtocol::CS_TEST_ECHO;
using TestProtocol::SC_TEST_ECHO;

// A port on which nothing listens: bound once by the system, then released.
uint16_t closedPort() {
    asio::io_context io;
    // Port 0 lets the system choose a free port, which has to be read back before the acceptor is
    // closed.
    asio::ip::tcp::acceptor a(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    uint16_t port = a.local_endpoint().port();
    a.close();
    return port;
}

TEST(NetConnection, ConnectAnswersZeroOnSuccessAndNonZeroForARefusedPort) {
    NetKit k;
    ASSERT_TRUE(k.connect());
    EXPECT_EQ(k.conn.state(), engine::NetConnection::State::Connected);
    EXPECT_EQ(k.count<SC_CONNECT>(), 1);

    NetKit refused;
    // The refusal comes back later as an SC_CONNECT with a non-zero result, so the test has to
    // pump for it.
    refused.connectTo("127.0.0.1", closedPort());
    ASSERT_TRUE(refused.pump([&] { return refused.count<SC_CONNECT>() > 0; }));
    EXPECT_NE(refused.last<SC_CONNECT>().result(), 0);
    EXPECT_EQ(refused.conn.state(), engine::NetConnection::State::Idle);
    EXPECT_EQ(refused.count<SC_DISCONNECT>(), 0) << "a connect that failed lost no connection";
}

TEST(NetConnection, ConnectRefusesPortsOutOfRange) {
    // The nearest values outside 1 to 65535, and a negative one. The check needs the full int: cut
    // to 16 bits, -1 would turn into the usable port 65535.
    for (int port : {0, -1, 65536}) {
        NetKit k;
        k.connectTo("127.0.0.1", port);
        // A single round must bring the answer, with no waiting for the network as for the refused
        // port above.
        k.round();
        ASSERT_EQ(k.count<SC_CONNECT>(), 1) << port;
        EXPECT_NE(k.last<SC_CONNECT>().result(), 0) << port;
    }
}

TEST(NetConnection, AHostNameIsResolvedThenConnected) {
    NetKit k;
    k.connectTo("localhost", k.server.port());
    // Waits for both ends, as the client's answer can come before the server has accepted.
    ASSERT_TRUE(k.pump([&] { return k.count<SC_CONNECT>() > 0 && k.server.hasClient(); }));
    EXPECT_EQ(k.last<SC_CONNECT>().result(), 0);
}

TEST(NetConnection, ConnectThatNeverCompletesFailsAfterTenSeconds) {
    // A listener whose one-place backlog is taken drops further handshakes, so the
    // connect stays under way until the client gives up.
    asio::io_context io;
    asio::ip::tcp::acceptor full(io);
    full.open(asio::ip::tcp::v4());
    full.bind(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    full.listen(0);
    // The async connect's handshake starts at once; its handler never needs to run.
    asio::ip::tcp::socket filler(io);
    filler.async_connect(full.local_endpoint(), [](const asio::error_code&) {});

    NetKit k;
    k.connectTo("127.0.0.1", full.local_endpoint().port());
    // Rounds do not move the clock, so a handshake that does succeed gets time to show up without
    // using any of the ten seconds.
    for (int i = 0; i < 200; ++i) {
        k.round();
    }
    if (k.count<SC_CONNECT>() != 0) {
        GTEST_SKIP() << "this system completes handshakes beyond the backlog";
    }
    // After 9999 ms the attempt is still open; the next millisecond makes 10000 and ends it.
    k.advance(1, 9999);
    EXPECT_EQ(k.count<SC_CONNECT>(), 0);
    k.advance(1, 1);
    ASSERT_EQ(k.count<SC_CONNECT>(), 1);
    EXPECT_EQ(k.last<SC_CONNECT>().result(), int(asio::error::timed_out));
    EXPECT_EQ(k.conn.state(), engine::NetConnection::State::Idle);
}

// The values make a damaged field show: text outside ASCII, a negative number, 2 to the power of
// 40, which does not fit in 32 bits, and a list whose third pair is 3 and 300.
TEST(NetConnection, PacketsTravelBothWaysWithTheirFields) {
    NetKit k;
    ASSERT_TRUE(k.connect());

    CS_TEST_ECHO out;
    out.set_text("你好, server");
    out.set_num(-7);
    out.set_big(int64_t(1) << 40);
    for (int i = 1; i <= 3; ++i) {
        pt::pt_kv* kv = out.add_list();
        kv->set_key(i);
        kv->set_value(i * 100);
    }
    // Sent means that the packet was accepted for sending; the server has it only after both ends
    // have been pumped.
    EXPECT_EQ(k.conn.send(idOf<CS_TEST_ECHO>(), out), engine::NetConnection::SendResult::Sent);
    ASSERT_TRUE(k.pump([&] { return k.server.lastOf<CS_TEST_ECHO>().has_value(); }));
    CS_TEST_ECHO in = *k.server.lastOf<CS_TEST_ECHO>();
    EXPECT_EQ(in.text(), "你好, server");
    EXPECT_EQ(in.num(), -7);
    EXPECT_EQ(in.big(), int64_t(1) << 40);
    ASSERT_EQ(in.list_size(), 3);
    EXPECT_EQ(in.list(2).key(), 3);
    EXPECT_EQ(in.list(2).value(), 300);

    SC_SYS_ERROR err;
    err.set_lang_id(1234);
    err.add_params("A");
    err.add_params("30");
    k.server.send(err);
    ASSERT_TRUE(k.pump([&] { return k.count<SC_SYS_ERROR>() == 1; }));
    EXPECT_EQ(k.last<SC_SYS_ERROR>().lang_id(), 1234);
    ASSERT_EQ(k.last<SC_SYS_ERROR>().params_size(), 2);
    EXPECT_EQ(k.last<SC_SYS_ERROR>().params(1), "30");
}

TEST(NetConnection, SendingWhileNotConnectedOrTooLargeIsRefused) {
    NetKit k;
    CS_TEST_ECHO small;
    EXPECT_EQ(k.conn.send(idOf<CS_TEST_ECHO>(), small), engine::NetConnection::SendResult::NotConnected);

    ASSERT_TRUE(k.connect());
    CS_TEST_ECHO huge;
    // The text alone is as long as the largest body, so the field's tag and length put the message
    // over the limit.
    huge.set_text(std::string(engine::frame::kMaxBody, 'x'));
    EXPECT_EQ(k.conn.send(idOf<CS_TEST_ECHO>(), huge), engine::NetConnection::SendResult::TooLarge);
    EXPECT_TRUE(k.sink.contains("over the maximum"));
    // The connection is still good for packets that fit.
    small.set_num(5);
    EXPECT_EQ(k.conn.send(idOf<CS_TEST_ECHO>(), small), engine::NetConnection::SendResult::Sent);
    ASSERT_TRUE(k.pump([&] { return k.server.lastOf<CS_TEST_ECHO>().has_value(); }));
    EXPECT_EQ(k.server.lastOf<CS_TEST_ECHO>()->num(), 5);
}

TEST(NetConnection, TheFakeServerLetsGoOfTheFirstReceivedPacketsOnly) {
    NetKit k;
    ASSERT_TRUE(k.connect());
    // Sends the numbers from..to and recognises the last one by its number, since the count no
    // longer tells how many were sent once dropReceived has run. A failed ASSERT in here leaves
    // the lambda, not the test.
    auto sendEchoes = [&](int from, int to) {
        for (int n = from; n <= to; ++n) {
            CS_TEST_ECHO e;
            e.set_num(n);
            ASSERT_EQ(k.conn.send(idOf<CS_TEST_ECHO>(), e), engine::NetConnection::SendResult::Sent);
        }
        ASSERT_TRUE(k.pump([&] { return k.server.countOf<CS_TEST_ECHO>() == k.server.received().size() &&
                                        k.server.lastOf<CS_TEST_ECHO>() &&
                                        k.server.lastOf<CS_TEST_ECHO>()->num() == to; }));
    };
    sendEchoes(1, 3);
    ASSERT_EQ(k.server.received().size(), 3u);
    k.server.dropReceived(2);
    ASSERT_EQ(k.server.received().size(), 1u);
    CS_TEST_ECHO kept;
    ASSERT_TRUE(kept.ParseFromString(k.server.received().front().body));
    EXPECT_EQ(kept.num(), 3) << "the oldest go, the newest stays";
    // More than there are: all go, and what comes later is kept again.
    k.server.dropReceived(5);
    EXPECT_TRUE(k.server.received().empty());
    sendEchoes(4, 5);
    EXPECT_EQ(k.server.countOf<CS_TEST_ECHO>(), 2u);
}

// The send buffer is reused from write to write: what one write sent must not go again, and
// what is queued while a write is in flight must follow it whole, a large packet among them.
TEST(NetConnection, PacketsOverManyWritesArriveOnceEachInOrder) {
    NetKit k;
    ASSERT_TRUE(k.connect());
    int sent = 0;
    // Each packet carries its running number and a letter derived from it, so a body mixed up with
    // a neighbour's is noticed: number 80 gives 80 % 26 = 2, the letter c.
    auto echo = [&](size_t textBytes) {
        CS_TEST_ECHO e;
        e.set_num(++sent);
        e.set_text(std::string(textBytes, static_cast<char>('a' + sent % 26)));
        ASSERT_EQ(k.conn.send(idOf<CS_TEST_ECHO>(), e), engine::NetConnection::SendResult::Sent);
    };
    for (int i = 0; i < 120; ++i) {
        // One, two or three packets a round; a heartbeat every fifth round; one packet of
        // 200 KB, beyond the room the buffer keeps, and small ones after it.
        for (int n = 0; n <= i % 3; ++n) {
            // Rounds 0 to 39 send 79 packets (13 groups of 1 + 2 + 3, then 1), so the large one is
            // number 80, as the check at the end expects. Round 40 sends a small packet right
            // behind it.
            echo(i == 40 && n == 0 ? 200'000 : 10);
        }
        k.advance(1, i % 5 == 0 ? 5000 : 1);
    }
    ASSERT_TRUE(k.pump([&] { return k.server.countOf<CS_TEST_ECHO>() == static_cast<size_t>(sent); }));
    // The extra rounds let a repeated packet arrive before the total is taken.
    for (int r = 0; r < 50; ++r) {
        k.round();
    }
    ASSERT_EQ(k.server.received().size(), static_cast<size_t>(sent)) << "nothing was sent twice";
    for (int n = 1; n <= sent; ++n) {
        CS_TEST_ECHO e;
        ASSERT_TRUE(e.ParseFromString(k.server.received()[static_cast<size_t>(n - 1)].body));
        ASSERT_EQ(e.num(), n);
        ASSERT_EQ(e.text().size(), n == 80 ? 200'000u : 10u) << n;
        ASSERT_EQ(e.text().front(), static_cast<char>('a' + n % 26)) << n;
    }
    // 24 of the 120 rounds step the clock by 5 s, one heartbeat interval, and the bound leaves
    // some slack.
    EXPECT_GE(k.server.heartbeats(), 20);
    EXPECT_EQ(k.count<SC_DISCONNECT>(), 0);
}

TEST(NetConnection, HeartbeatGoesAtItsIntervalAndTheServerAnswersWithAPing) {
    NetKit k;
    ASSERT_TRUE(k.connect());
    // 1 ms short of the 5000 ms interval, where even 50 further rounds must send nothing.
    k.advance(1, 4999);
    for (int i = 0; i < 50; ++i) {
        k.round();
    }
    EXPECT_EQ(k.server.heartbeats(), 0);
    k.advance(1, 1);
    ASSERT_TRUE(k.pump([&] { return k.count<SC_SYS_PING>() == 1; }));
    EXPECT_EQ(k.server.heartbeats(), 1);
    EXPECT_EQ(k.last<SC_SYS_PING>().time(), k.clock.epochSeconds());
    EXPECT_TRUE(k.server.received().empty()) << "the heartbeat is not a packet";

    // Answered heartbeats keep the link up well past the time-out.
    for (int i = 0; i < 20; ++i) {
        k.clock.advanceMs(5000);
        int pings = k.count<SC_SYS_PING>();
        ASSERT_TRUE(k.pump([&] { return k.count<SC_SYS_PING>() == pings + 1; }));
    }
    EXPECT_EQ(k.count<SC_DISCONNECT>(), 0);
    EXPECT_EQ(k.conn.state(), engine::NetConnection::State::Connected);
}

TEST(NetConnection, SilentServerIsDroppedAfterTheTimeOut) {
    NetKit k;
    ASSERT_TRUE(k.connect());
    // The server still reads and counts heartbeats but answers none of them, so nothing comes back
    // to the client.
    k.server.setSilent(true);
    // In these 29 s heartbeats fall due at 5, 10, 15, 20 and 25 s, hence at least 5. The thirtieth
    // second ends the link.
    k.advance(29, 1000);
    EXPECT_EQ(k.count<SC_DISCONNECT>(), 0);
    EXPECT_GE(k.server.heartbeats(), 5);
    k.advance(1, 1000);
    ASSERT_EQ(k.count<SC_DISCONNECT>(), 1);
    EXPECT_EQ(k.last<SC_DISCONNECT>().reason(), int(engine::NetLoss::TimeOut));
    EXPECT_EQ(k.conn.state(), engine::NetConnection::State::Idle);
    // The old socket's late completions report nothing more.
    k.advance(100, 1000);
    EXPECT_EQ(k.count<SC_DISCONNECT>(), 1);
    EXPECT_TRUE(k.pump([&] { return k.server.clientClosed(); }));
}

TEST(NetConnection, AFrameArrivingByteByByteMustBeWholeWithinTheTimeOut) {
    NetKit k;
    ASSERT_TRUE(k.connect());
    k.server.setSilent(true); // the bytes fed below are the only ones the stream carries
    // One byte a second, through the entry the socket's reads take.
    auto trickle = [&](const std::string& bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            k.conn.receiveBytes(&bytes[i], 1);
            k.advance(1, 1000);
        }
    };
    SC_SYS_PING ping;
    ping.set_time(7);
    std::string small;
    engine::appendFrame(small, idOf<SC_SYS_PING>(), ping);
    trickle(small, small.size());
    ASSERT_EQ(k.count<SC_SYS_PING>(), 1) << "a frame whole in time arrives";

    SC_SYS_ERROR error;
    // More than 100 bytes at one a second cannot be complete within 30 s.
    error.add_params(std::string(100, 'x'));
    std::string large;
    engine::appendFrame(large, idOf<SC_SYS_ERROR>(), error);
    // The deadline runs from the frame's first byte, not from the stream's.
    trickle(large, 29);
    EXPECT_EQ(k.count<SC_DISCONNECT>(), 0);
    // Byte 30 comes 29 s after the first, and the step behind it reaches 30 s. Bytes kept coming
    // each second, so the unfinished frame ends the link, not silence.
    trickle(large.substr(29), 1);
    ASSERT_EQ(k.count<SC_DISCONNECT>(), 1);
    EXPECT_EQ(k.last<SC_DISCONNECT>().reason(), int(engine::NetLoss::TimeOut));
    EXPECT_TRUE(k.sink.contains("a frame still incomplete 30 s after its first byte"));
    EXPECT_EQ(k.count<SC_SYS_ERROR>(), 0);
    EXPECT_EQ(k.conn.state(), engine::NetConnection::State::Idle);
}

TEST(NetConnection, ServerCloseIsReportedAfterThePacketsSentBeforeIt) {
    NetKit k;
    ASSERT_TRUE(k.connect());
    SC_SYS_PING ping;
    ping.set_time(11);
    k.server.send(ping);
    k.server.closeClient();
    ASSERT_TRUE(k.pump([&] { return k.count<SC_DISCONNECT>() == 1; }));
    // The connect answer, the ping and the disconnect make three, so the entry before the last is
    // the ping, delivered although the server had closed.
    ASSERT_GE(k.got.size(), 3u);
    EXPECT_EQ(k.got[k.got.size() - 2].id, idOf<SC_SYS_PING>());
    EXPECT_EQ(k.last<SC_DISCONNECT>().reason(), int(engine::NetLoss::ServerClose));
    k.advance(10, 1000);
    EXPECT_EQ(k.count<SC_DISCONNECT>(), 1);
}

// A reset gives reason Error, unlike the orderly close in the test above, which gives ServerClose.
TEST(NetConnection, ResetByTheServerIsAnError) {
    NetKit k;
    ASSERT_TRUE(k.connect());
    k.server.resetClient();
    ASSERT_TRUE(k.pump([&] { return k.count<SC_DISCONNECT>() == 1; }));
    EXPECT_EQ(k.last<SC_DISCONNECT>().reason(), int(engine::NetLoss::Error));
}

TEST(NetConnection, OwnCloseIsReportedOnceAtTheNextPoll) {
    NetKit k;
    ASSERT_TRUE(k.connect());
    k.conn.close();
    // close() itself does not call the handler; the report waits for the next poll(), so code that
    // closes a connection is not re-entered from within that call.
    EXPECT_EQ(k.count<SC_DISCONNECT>(), 0);
    k.conn.poll();
    ASSERT_EQ(k.count<SC_DISCONNECT>(), 1);
    EXPECT_EQ(k.last<SC_DISCONNECT>().reason(), int(engine::NetLoss::Error));
    EXPECT_TRUE(k.pump([&] { return k.server.clientClosed(); }));
    // 40 s go past the 30 s time-out, which must not report the closed link again.
    k.advance(40, 1000);
    EXPECT_EQ(k.count<SC_DISCONNECT>(), 1);

    // Closing what is not connected reports nothing.
    k.conn.close();
    k.round();
    EXPECT_EQ(k.count<SC_DISCONNECT>(), 1);
}

TEST(NetConnection, ConnectingAgainReplacesTheConnection) {
    NetKit k;
    ASSERT_TRUE(k.connect());
    // Connecting while connected drops the first link without a call to close(); the records then
    // read connect, disconnect, connect.
    k.connectTo("127.0.0.1", k.server.port());
    ASSERT_TRUE(k.pump([&] { return k.count<SC_CONNECT>() == 2 && k.server.accepted() == 2; }));
    ASSERT_EQ(k.count<SC_DISCONNECT>(), 1);
    EXPECT_EQ(k.got[k.got.size() - 2].id, idOf<SC_DISCONNECT>()) << "the old link's loss comes first";
    EXPECT_EQ(k.last<SC_CONNECT>().result(), 0);

    // An attempt abandoned for a new one reports nothing of its own.
    NetKit a;
    a.connectTo("127.0.0.1", a.server.port());
    // Comes before any round, so the first attempt has not been answered yet.
    a.connectTo("127.0.0.1", a.server.port());
    ASSERT_TRUE(a.pump([&] { return a.count<SC_CONNECT>() == 1; }));
    for (int i = 0; i < 50; ++i) {
        a.round();
    }
    EXPECT_EQ(a.count<SC_CONNECT>(), 1);
    EXPECT_EQ(a.count<SC_DISCONNECT>(), 0);
}

TEST(NetConnection, ThousandPacketsAreSpreadOverFramesByTheBudget) {
    NetKit k;
    // Each reading of the cost clock costs 1 ms: 10 packets fit the 10 ms budget.
    SteppingCostClock cost(1000);
    k.conn.setCostClock(cost);
    // 0.01 s is ten readings of 1000 microseconds. One poll thus delivers at most 10 packets, and
    // 1000 packets need at least 100 polls.
    k.conn.setRecvLimitTime(0.01);
    ASSERT_TRUE(k.connect());
    // Removes the connect answer, so that got[i] is packet i in the order check below.
    k.got.clear();

    std::string burst;
    for (int i = 0; i < 1000; ++i) {
        SC_TEST_ECHO e;
        e.set_num(i);
        engine::appendFrame(burst, idOf<SC_TEST_ECHO>(), e);
    }
    k.server.sendRaw(burst);
    // Until every byte has arrived, frames may deliver fewer packets.
    std::vector<size_t> perPoll;
    int polls = 0;
    // The limit on polls ends the loop if packets stop coming.
    while (k.got.size() < 1000 && polls < 100000) {
        size_t before = k.got.size();
        k.round();
        perPoll.push_back(k.got.size() - before);
        ++polls;
    }
    ASSERT_EQ(k.got.size(), 1000u);
    for (size_t n : perPoll) {
        EXPECT_LE(n, 10u);
    }
    EXPECT_GE(perPoll.size(), 100u);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(k.got[i].as<SC_TEST_ECHO>().num(), i) << "packets keep their order";
    }
}

TEST(NetConnection, AtLeastOnePacketGoesPerPollEvenOverBudget) {
    NetKit k;
    // One reading costs a full second, so the budget is gone at once. If a poll could then deliver
    // nothing, the queue would never empty.
    SteppingCostClock cost(1000000);
    k.conn.setCostClock(cost);
    ASSERT_TRUE(k.connect());
    k.got.clear();
    for (int i = 0; i < 3; ++i) {
        k.server.send(SC_SYS_PING());
    }
    ASSERT_TRUE(k.pump([&] { return k.got.size() == 3; }));
}

TEST(NetConnection, AHandlerThatThrowsLeavesPollAndTheNextPacketsStillCome) {
    NetKit k;
    ASSERT_TRUE(k.connect());
    bool thrown = false;
    // Takes the place of the kit's recorder after the connect: it fails on the first SC_SYS_ERROR
    // and records the rest. The concrete message type is known only at run time, so the copy is
    // made with New() and CopyFrom().
    k.conn.setReceiveHandler([&](uint32_t id, const google::protobuf::Message& m) {
        if (id == idOf<SC_SYS_ERROR>() && !thrown) {
            thrown = true;
            throw std::runtime_error("handler failed");
        }
        std::shared_ptr<google::protobuf::Message> copy(m.New());
        copy->CopyFrom(m);
        k.got.push_back({id, copy});
    });
    k.server.send(SC_SYS_ERROR());
    k.server.send(SC_SYS_PING());
    bool escaped = false;
    // A loop of its own instead of pump, so that the exception is caught in its round and polling
    // goes on after it.
    for (int i = 0; i < 1000 && k.count<SC_SYS_PING>() == 0; ++i) {
        try {
            k.round();
        } catch (const std::runtime_error&) {
            escaped = true;
        }
    }
    EXPECT_TRUE(escaped);
    EXPECT_EQ(k.count<SC_SYS_PING>(), 1);
    // The failed packet counts as handled. Were it offered again, thrown would already be true and
    // it would be recorded, making this 1.
    EXPECT_EQ(k.count<SC_SYS_ERROR>(), 0);
}

TEST(NetConnection, ProfileCountsBytesPerIdBetweenStartAndStop) {
    NetKit k;
    ASSERT_TRUE(k.connect());
    CS_TEST_ECHO e;
    e.set_text("abc");
    k.conn.send(idOf<CS_TEST_ECHO>(), e);
    EXPECT_EQ(k.conn.profiledBytes(idOf<CS_TEST_ECHO>()), 0u);

    k.conn.startProfile();
    k.conn.send(idOf<CS_TEST_ECHO>(), e);
    k.conn.send(idOf<CS_TEST_ECHO>(), e);
    SC_SYS_PING ping;
    ping.set_time(5);
    k.server.send(ping);
    // The ping has to arrive before the profile stops, or its bytes would not be counted.
    ASSERT_TRUE(k.pump([&] { return k.count<SC_SYS_PING>() == 1; }));
    k.conn.stopProfile();
    k.conn.send(idOf<CS_TEST_ECHO>(), e);
    k.server.send(ping);
    ASSERT_TRUE(k.pump([&] { return k.count<SC_SYS_PING>() == 2; }));

    // The totals stay readable after the stop. They count whole frames, header plus body, and
    // leave out the sends before the start and after the stop.
    EXPECT_EQ(k.conn.profiledBytes(idOf<CS_TEST_ECHO>()), 2 * (engine::frame::kHeaderSize + e.ByteSizeLong()));
    EXPECT_EQ(k.conn.profiledBytes(idOf<SC_SYS_PING>()), engine::frame::kHeaderSize + ping.ByteSizeLong());

    k.conn.startProfile();
    EXPECT_EQ(k.conn.profiledBytes(idOf<CS_TEST_ECHO>()), 0u) << "a new profile starts empty";
}

} // namespace

namespace {

// Protobuf complains of a string that is not UTF-8 when it parses one.
void parseBadUtf8() {
    SysProtocol::SC_SYS_ERROR bad;
    // The byte ff occurs nowhere in valid UTF-8. The length is given so that the string is exactly
    // this one byte.
    bad.add_params(std::string("\xff", 1));
    std::string bytes = bad.SerializePartialAsString();
    SysProtocol::SC_SYS_ERROR back;
    EXPECT_FALSE(back.ParseFromString(bytes));
}

// Protobuf's log output is global to the process, so the connections share it and the newest live
// one receives it. The loggers are declared before the connections and so outlive them.
TEST(NetConnection, ProtobufComplaintsGoToTheNewestLiveConnectionsLogger) {
    engine::ManualClock clock;
    auto sinkA = std::make_shared<CaptureSink>();
    auto sinkB = std::make_shared<CaptureSink>();
    engine::Logger logA({sinkA});
    engine::Logger logB({sinkB});
    auto a = std::make_unique<engine::NetConnection>(clock, logA);
    auto b = std::make_unique<engine::NetConnection>(clock, logB);
    parseBadUtf8();
    EXPECT_TRUE(sinkB->contains("protobuf: "));
    EXPECT_FALSE(sinkA->contains("protobuf: "));
    // The older one goes first: the newer keeps the complaints.
    a.reset();
    // Clearing first keeps a line from the earlier parse from satisfying the next check.
    sinkB->clear();
    parseBadUtf8();
    EXPECT_TRUE(sinkB->contains("protobuf: "));
    // With its connection gone, logB must receive no further complaints, since a logger may be
    // destroyed once its connection is.
    b.reset();
    sinkB->clear();
    parseBadUtf8();
    EXPECT_FALSE(sinkB->contains("protobuf: "));
}

} // namespace
