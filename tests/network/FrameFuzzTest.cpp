/*
 * Feeds byte streams to the packet reader and checks how many packets come out and whether the
 * stream is rejected. Three of the tests pass an input whose first four bytes set the chunk sizes
 * and whose remainder is the stream; the other splits one frame by hand. Each test keeps one
 * reader for all its inputs, so no input may leave anything behind for the next.
 */
#include <gtest/gtest.h>

#include <random>

#include "SysProtocol.pb.h"
#include "engine/net/PacketReader.h"
#include "network/NetTestKit.h"
#include "support/FrameFuzz.h"

namespace {

std::string withSizes(std::string_view sizes, std::string_view stream) {
    return std::string(sizes) + std::string(stream);
}

// Builds the 8-byte header alone: size, then id, each with its highest byte first. The shifts 24,
// 16, 8 and 0 pick one byte at a time, so size 5 and id 102 give 00 00 00 05 00 00 00 66.
std::string rawHeader(uint32_t size, uint32_t id) {
    std::string h(8, '\0');
    for (int i = 0; i < 4; ++i) {
        h[i] = char(size >> (24 - 8 * i));
        h[4 + i] = char(id >> (24 - 8 * i));
    }
    return h;
}

framefuzz::Outcome run(engine::PacketReader& r, const std::string& input) {
    return framefuzz::runOneInput(r, reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

TEST(FrameFuzz, HandMadeFrames) {
    engine::PacketReader reader;
    framefuzz::addClientTemplates(reader);
    SysProtocol::SC_SYS_PING ping;
    ping.set_time(1700000000);
    std::string good;
    engine::appendFrame(good, idOf<SysProtocol::SC_SYS_PING>(), ping);

    struct Case {
        const char* name;
        std::string stream;
        int packets;
        bool bad;
    };
    // A header over the maximum is rejected before any body arrives, while one at the maximum only
    // waits. Waiting for more bytes is no error, so the cut header gives 0 packets and is not bad.
    // In the unknown-id case the good frame ahead of it still counts.
    const std::vector<Case> cases = {
        {"empty body", rawHeader(0, idOf<SysProtocol::SC_TCP_NODELAY_NORMAL>()), 1, false},
        {"heartbeat", rawHeader(0, 0), 0, false},
        {"one over the maximum", rawHeader(engine::frame::kMaxBody + 1, 102), 0, true},
        {"all ones", rawHeader(0xFFFFFFFFu, 102), 0, true},
        {"the maximum itself is awaited", rawHeader(engine::frame::kMaxBody, 102), 0, false},
        {"cut header", good.substr(0, 5), 0, false},
        {"unknown id", good + rawHeader(0, 77777), 1, true},
        {"garbage after a valid header", rawHeader(5, 102) + "\xff\xff\xff\xff\xff", 0, true},
        {"good twice", good + good, 2, false},
    };
    for (const Case& c : cases) {
        for (std::string_view sizes : {"\x00\x00\x00\x00", "\x07\x01\x02\xff"}) {
            SCOPED_TRACE(std::string(c.name) + (sizes[0] ? " in uneven chunks" : " byte by byte"));
            // The four bytes are copied by count, because a view made from a literal that starts
            // with a zero byte has length 0.
            framefuzz::Outcome o = run(reader, withSizes(std::string(sizes.data(), 4), c.stream));
            EXPECT_EQ(o.packets, c.packets);
            EXPECT_EQ(o.bad, c.bad);
        }
    }
}

TEST(FrameFuzz, AValidFrameSplitAtEveryByteArrivesOnce) {
    engine::PacketReader reader;
    framefuzz::addClientTemplates(reader);
    SysProtocol::SC_SYS_ERROR err;
    err.set_lang_id(7);
    err.add_params("第一");
    std::string frame;
    engine::appendFrame(frame, idOf<SysProtocol::SC_SYS_ERROR>(), err);
    // Both ends are included: a cut of 0 leaves the first part empty, a cut at frame.size() the
    // second.
    for (size_t cut = 0; cut <= frame.size(); ++cut) {
        reader.reset();
        reader.append(frame.data(), cut);
        engine::PacketReader::Packet p;
        std::string why;
        engine::PacketReader::Status first = reader.next(p, why);
        reader.append(frame.data() + cut, frame.size() - cut);
        // Adds 1 only when the first part was the whole frame; the loop then finds nothing more,
        // so the total is 1 for each cut.
        int packets = first == engine::PacketReader::Status::Packet;
        while (reader.next(p, why) == engine::PacketReader::Status::Packet) {
            ++packets;
            EXPECT_EQ(static_cast<const SysProtocol::SC_SYS_ERROR&>(*p.msg).params(0), "第一");
        }
        EXPECT_EQ(packets, 1) << "cut at " << cut;
        EXPECT_EQ(first == engine::PacketReader::Status::Packet, cut == frame.size());
    }
}

TEST(FrameFuzz, SeededGarbageNeverCrashesAndGivesTheSameOutcomeTwice) {
    engine::PacketReader reader;
    framefuzz::addClientTemplates(reader);
    // The fixed seed repeats the same inputs on each run of one build, so the input number in a
    // failure leads back to its bytes.
    std::mt19937 rng(20240601);
    std::vector<uint32_t> ids = {0, 1, 2, 3, 101, 102, 103, 104, 105, 999};
    int bad = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string input;
        size_t n = rng() % 600;
        for (size_t j = 0; j < n; ++j) {
            input += char(rng());
        }
        // Some inputs start with plausible headers, so decoding goes past the first frame.
        if (i % 2) {
            // The four equal bytes fill the place of the chunk sizes, which puts the header at the
            // very start of the stream. The random bytes behind it serve as the body.
            std::string head = std::string(4, char(rng())) + rawHeader(rng() % 40, ids[rng() % ids.size()]);
            input = head + input;
        }
        framefuzz::Outcome a = run(reader, input);
        framefuzz::Outcome b = run(reader, input);
        ASSERT_EQ(a.packets, b.packets) << "input " << i;
        ASSERT_EQ(a.bad, b.bad) << "input " << i;
        bad += a.bad;
    }
    // Keeps the comparison above from passing merely because nothing was rejected.
    EXPECT_GT(bad, 0);
}

TEST(FrameFuzz, ValidStreamsInRandomChunksDecodeCompletely) {
    engine::PacketReader reader;
    framefuzz::addClientTemplates(reader);
    std::mt19937 rng(7);
    for (int i = 0; i < 300; ++i) {
        std::string stream;
        int expected = 0;
        int n = 1 + rng() % 20;
        for (int j = 0; j < n; ++j) {
            // About a third of the frames are heartbeats, which must be skipped without being
            // counted.
            if (rng() % 3 == 0) {
                engine::appendFrame(stream, 0, std::string_view());
                continue;
            }
            SysProtocol::SC_SYS_ERROR err;
            err.set_lang_id(int(rng()));
            for (int k = int(rng() % 5); k > 0; --k) {
                // Plain ASCII keeps the strings valid UTF-8, and at most 4 strings of 99 bytes
                // stay far below the maximum body.
                err.add_params(std::string(rng() % 100, 'p'));
            }
            engine::appendFrame(stream, idOf<SysProtocol::SC_SYS_ERROR>(), err);
            ++expected;
        }
        std::string sizes(4, '\0');
        for (char& c : sizes) {
            c = char(rng());
        }
        framefuzz::Outcome o = run(reader, sizes + stream);
        ASSERT_FALSE(o.bad) << "stream " << i;
        ASSERT_EQ(o.packets, expected) << "stream " << i;
    }
}

} // namespace
