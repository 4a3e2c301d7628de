/*
 * Checks that whatever is kept for a packet id, its template, tag, handlers and count, is found
 * again for that id and no other. The first test feeds frames to a bare PacketReader. The fixture
 * after it pushes framed bytes straight into a Network's socket and polls, so it needs neither a
 * server nor a connection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SysProtocol.pb.h"
#include "core/common/Network.h"
#include "engine/net/FrameCodec.h"
#include "engine/net/NetConnection.h"
#include "engine/net/PacketReader.h"
#include "support/client/ClientFixture.h"

namespace {

using SysProtocol::SC_SYS_PING;

SC_SYS_PING ping(int64_t t) {
    SC_SYS_PING p;
    p.set_time(t);
    return p;
}

// Many ids, added in no particular order, each found with its own template and tag; ids
// refused from the wire or never added are bad frames.
TEST(PacketRecord, EveryIdFindsItsOwnTemplateAndTag) {
    engine::PacketReader reader;
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < 300; ++i) {
        // Gives scattered but distinct ids: i = 0, 1, 6, 7 become 1, 1008, 6043, 50. The largest
        // is 8052, so 999999 used below is never among them.
        ids.push_back(1000 * (i % 7) + 7 * i + 1);
    }
    // Sized once and not resized, because the reader is given the elements' addresses. Only those
    // addresses are compared, not the values.
    std::vector<int> tags(ids.size());
    for (size_t k = 0; k < ids.size(); ++k) {
        reader.addTemplate(ids[k], SC_SYS_PING::default_instance());
        reader.setTag(ids[k], &tags[k]);
    }
    // Refusing an id keeps its template, yet a frame that carries it is reported as Bad.
    reader.refuseFromWire(ids[5]);
    EXPECT_TRUE(reader.hasTemplate(ids[5]));
    EXPECT_FALSE(reader.hasTemplate(999999));

    // The second round shows that lookups and the reset() after the bad frame leave templates,
    // tags and the refusal in place.
    for (int round = 0; round < 2; ++round) {
        for (size_t k = 0; k < ids.size(); ++k) {
            std::string bytes;
            engine::appendFrame(bytes, ids[k], ping(int64_t(k)));
            reader.append(bytes.data(), bytes.size());
            engine::PacketReader::Packet p;
            std::string why;
            engine::PacketReader::Status st = reader.next(p, why);
            if (k == 5) {
                EXPECT_EQ(st, engine::PacketReader::Status::Bad);
                reader.reset();
                continue;
            }
            ASSERT_EQ(st, engine::PacketReader::Status::Packet) << ids[k] << ": " << why;
            EXPECT_EQ(p.id, ids[k]);
            EXPECT_EQ(p.tag, &tags[k]);
            EXPECT_EQ(static_cast<const SC_SYS_PING&>(*p.msg).time(), int64_t(k));
        }
    }
    std::string bytes;
    engine::appendFrame(bytes, 999999, ping(1));
    reader.append(bytes.data(), bytes.size());
    engine::PacketReader::Packet p;
    std::string why;
    EXPECT_EQ(reader.next(p, why), engine::PacketReader::Status::Bad);
    EXPECT_NE(why.find("unknown packet id 999999"), std::string::npos) << why;
}

struct PingEar : Lifetime {
    std::vector<int64_t> times;
    void onPing(const SC_SYS_PING& m) { times.push_back(m.time()); }
};

// A received packet reaches its id's handlers and counts through what is kept for the id;
// that survives a new profile (the counts start again) and the removal of every handler.
struct PacketRecordNetwork : ::testing::Test {
    ClientFixture app{Start::No};
    std::unique_ptr<Network> net;

    // The Network is built only once the fixture has started, on its context. The ping's file is
    // registered here because receive() and counted() ask net for its id.
    void SetUp() override {
        ASSERT_TRUE(app.start());
        net = std::make_unique<Network>(app.ctx());
        net->registerProto(SC_SYS_PING::descriptor()->file());
    }
    // All frames go in as one block of bytes, so a single poll has to split them and deliver each
    // in order.
    void receive(std::initializer_list<int64_t> times) {
        std::string bytes;
        for (int64_t t : times) {
            engine::appendFrame(bytes, net->idOf<SC_SYS_PING>(), ping(t));
        }
        net->socket().receiveBytes(bytes.data(), bytes.size());
        net->poll(0);
    }
    // No entry reads as 0, which is the case right after startProfile() has emptied the counts.
    int64_t counted() const {
        auto it = net->receiveDic().find(net->idOf<SC_SYS_PING>());
        return it == net->receiveDic().end() ? 0 : it->second;
    }
};

// The count goes 3, then 0 at the new profile, 2 after pings 4 and 5, 3 after ping 6, which no
// handler hears, and 4 after ping 7. The handler's list misses only 6.
TEST_F(PacketRecordNetwork, CountsAndHandlersFollowProfilesAndRemovals) {
    PingEar h;
    net->addMsgListener<&PingEar::onPing>(&h);
    receive({1, 2, 3});
    EXPECT_EQ(h.times, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(counted(), 3);

    net->startProfile();
    EXPECT_EQ(counted(), 0);
    receive({4, 5});
    EXPECT_EQ(counted(), 2);

    net->removeAllEventListener();
    receive({6});
    EXPECT_EQ(h.times.size(), 5u) << "no handler is left";
    net->addMsgListener<&PingEar::onPing>(&h);
    receive({7});
    EXPECT_EQ(h.times.back(), 7);
    EXPECT_EQ(h.times.size(), 6u);
    EXPECT_EQ(counted(), 4) << "counted with or without handlers";

    // Switching DebugSocket off stops the counting but not the delivery: ping 8 is heard and the
    // count stays at 4.
    app.ctx().config().DebugSocket = false;
    receive({8});
    EXPECT_EQ(counted(), 4);
    EXPECT_EQ(h.times.back(), 8);
}

} // namespace
