/*
 * Checks what a live connection does with malformed and with fragmented input. Each bad case sends
 * its bytes between two good pings over a fresh link, and expects the first ping, a matching error
 * line and a single disconnect with reason Error. The last test sends a valid frame one byte at a
 * time and expects it whole, with the link still up.
 */
#include <gtest/gtest.h>

#include "engine/net/FrameCodec.h"
#include "network/NetTestKit.h"

namespace {

using ConnectProtocol::SC_DISCONNECT;
using SysProtocol::SC_SYS_PING;

// Gives a header that claims size bytes without supplying them. For 1048577, which is 0x100001,
// the patched bytes are 00 10 00 01, and the id written by appendFrame stays.
std::string header(uint32_t size, uint32_t id) {
    std::string h;
    engine::appendFrame(h, id, std::string_view());
    // Patch the length in: the body itself may not follow.
    h[0] = char(size >> 24);
    h[1] = char(size >> 16);
    h[2] = char(size >> 8);
    h[3] = char(size);
    return h;
}

std::string frameOf(uint32_t id, std::string_view body) {
    std::string f;
    engine::appendFrame(f, id, body);
    return f;
}

// Both texts must stand in the same log line for a case to pass.
struct BadCase {
    const char* name;
    std::string bytes;
    const char* logged; // a part of the error line
    const char* hex;    // the hex dump of its first bytes
};

// Each case: a good ping, then the bad bytes, then a ping that must never arrive.
TEST(NetBadInput, BadFramesCloseTheLinkWithALogLineAndNoCrash) {
    SysProtocol::SC_SYS_ERROR badUtf8;
    badUtf8.add_params(std::string("\xff\xfe", 2));
    std::string badUtf8Body;
    // Serialized before any NetKit exists, so a complaint made while writing the string cannot
    // satisfy the later check on the kit's sink.
    badUtf8.SerializeToString(&badUtf8Body);
    // The dump starts at the header of the refused frame: id 4242 is 0x1092, hence 00 00 10 92,
    // and the body ab follows as 61 62. In the heartbeat case it starts at the second frame, which
    // shows that the heartbeat's two body bytes were consumed.
    const std::vector<BadCase> cases = {
        {"unknown id", frameOf(4242, "ab"), "unknown packet id 4242", "00 00 00 02 00 00 10 92 61 62"},
        {"body that does not parse", frameOf(idOf<SC_SYS_PING>(), "\x08"),
         "packet 102 (SysProtocol.SC_SYS_PING) does not parse", "00 00 00 01 00 00 00 66 08"},
        {"string that is not UTF-8", frameOf(idOf<SysProtocol::SC_SYS_ERROR>(), badUtf8Body), "does not parse",
         "00 00 00 04 00 00 00 68 12 02 ff fe"},
        {"frame over the maximum", header(engine::frame::kMaxBody + 1, 7), "frame of 1048577 bytes (packet id 7)",
         "00 10 00 01 00 00 00 07"},
        {"length of all ones", header(0xFFFFFFFFu, 102), "frame of 4294967295 bytes", "ff ff ff ff 00 00 00 66"},
        {"a connection packet from the wire", frameOf(idOf<SC_DISCONNECT>(), "\x08\x64"), "unknown packet id 3",
         "00 00 00 02 00 00 00 03 08 64"},
        {"a heartbeat with a body is skipped, framing kept",
         frameOf(engine::frame::kHeartbeatId, "zz") + frameOf(4243, ""), "unknown packet id 4243",
         "00 00 00 00 00 00 10 93"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        NetKit k;
        ASSERT_TRUE(k.connect());
        SC_SYS_PING ping;
        ping.set_time(1);
        std::string stream;
        engine::appendFrame(stream, idOf<SC_SYS_PING>(), ping);
        stream += c.bytes;
        ping.set_time(2);
        engine::appendFrame(stream, idOf<SC_SYS_PING>(), ping);
        // All three parts go out together, so the second ping may already be buffered when the bad
        // frame is met, and must still be dropped.
        k.server.sendRaw(stream);

        ASSERT_TRUE(k.pump([&] { return k.count<SC_DISCONNECT>() == 1; }));
        EXPECT_EQ(k.last<SC_DISCONNECT>().reason(), int(engine::NetLoss::Error));
        ASSERT_EQ(k.count<SC_SYS_PING>(), 1) << "packets before the bad one arrive, none after it";
        EXPECT_EQ(k.last<SC_SYS_PING>().time(), 1);
        std::vector<std::string> errors = k.sink.at(0);
        bool found = false;
        for (const std::string& line : errors) {
            found = found || (line.find(c.logged) != std::string::npos && line.find(c.hex) != std::string::npos);
        }
        EXPECT_TRUE(found) << "no error line with '" << c.logged << "' and '" << c.hex << "'";
        if (std::string(c.name) == "string that is not UTF-8") {
            EXPECT_TRUE(
                k.sink.contains("protobuf: String field 'SysProtocol.SC_SYS_ERROR.params' contains invalid UTF-8"))
                << "protobuf's own complaint reaches our logger";
        }
        EXPECT_TRUE(k.pump([&] { return k.server.clientClosed(); }));
        // Five more seconds must not bring a second report of the same loss.
        k.advance(5, 1000);
        EXPECT_EQ(k.count<SC_DISCONNECT>(), 1);
    }
}

TEST(NetBadInput, AFrameSplitAcrossReadsStillArrivesWhole) {
    NetKit k;
    ASSERT_TRUE(k.connect());
    SysProtocol::SC_SYS_DATE date;
    date.set_time(1700000000);
    date.set_opendate(1600000000);
    date.set_mergedate(1650000000);
    std::string stream;
    engine::appendFrame(stream, idOf<SysProtocol::SC_SYS_DATE>(), date);
    for (char c : stream) {
        // TCP may still join neighbouring bytes. Polling both ends after each one makes split
        // reads likely, and the result does not depend on where the splits fall.
        k.server.sendRaw(std::string(1, c));
        k.server.poll();
        k.conn.poll();
    }
    ASSERT_TRUE(k.pump([&] { return k.count<SysProtocol::SC_SYS_DATE>() == 1; }));
    EXPECT_EQ(k.last<SysProtocol::SC_SYS_DATE>().mergedate(), 1650000000);
    EXPECT_EQ(k.count<SC_DISCONNECT>(), 0);
}

} // namespace
