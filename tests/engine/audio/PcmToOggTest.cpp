/*
 * Converts small generated recordings to Ogg Vorbis and checks the result through the length
 * reader, not by decoding the sound. One test varies length, block size and quality within their
 * ranges. The other spoils the input, the output path or a setting, and requires that neither the
 * output nor its .part file is left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/OggInfo.h"
#include "engine/audio/PcmToOgg.h"
#include "support/TempDir.h"

namespace {

// Raw 16-bit little-endian mono at 16 kHz: a 440 Hz tone, or silence.
void writePcm(const std::string& path, int samples, double amplitude) {
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < samples; ++i) {
        // Goes through int16_t first so that negative samples keep their two's complement bits,
        // then uint16_t so that the shift below yields the plain high byte.
        const auto v = static_cast<uint16_t>(static_cast<int16_t>(amplitude * std::sin(2 * M_PI * 440 * i / 16000.0)));
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    }
}

} // namespace

TEST(PcmToOgg, TheOggFileLastsAsLongAsTheRecording) {
    TempDir dir;
    struct Case {
        int samples;
        int block;
        double quality;
    };
    // One block, a block that does not divide the samples, the lowest and highest quality.
    const Case cases[] = {{16000, 4000, 1.0}, {24000, 4096, 0.4}, {8000, 100000, -0.1}, {1, 4000, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.samples) + " " + std::to_string(c.block) + " " + std::to_string(c.quality));
        writePcm(dir.file("in.pcm"), c.samples, 9000);
        ASSERT_TRUE(engine::pcmToOgg(dir.file("in.pcm"), dir.file("out.ogg"), c.block, c.quality));
        std::optional<double> seconds = engine::readOggLength(dir.file("out.ogg"));
        ASSERT_TRUE(seconds.has_value());
        // The tolerance of 1 ms is 16 samples at 16 kHz, so for the one-sample case a length close
        // to zero is enough.
        EXPECT_NEAR(*seconds, c.samples / 16000.0, 0.001);
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.ogg.part")));
    }
}

TEST(PcmToOgg, WhatCannotBeConvertedLeavesNoFile) {
    TempDir dir;
    // A valid recording, so the cases that use it can fail only through their block size, quality
    // or output path.
    writePcm(dir.file("in.pcm"), 1600, 9000);
    { std::ofstream(dir.file("empty.pcm"), std::ios::binary).flush(); }
    { std::ofstream(dir.file("odd.pcm"), std::ios::binary) << "x"; }
    struct Case {
        const char* what;
        std::string in;
        std::string out;
        int block;
        double quality;
    };
    // The NaN case needs its own handling in the converter: comparisons with NaN are false, so a
    // test for below the minimum or above the maximum would let it through.
    const Case cases[] = {
        {"missing input", dir.file("none.pcm"), dir.file("a.ogg"), 4000, 1.0},
        {"no sample", dir.file("empty.pcm"), dir.file("a.ogg"), 4000, 1.0},
        {"half a sample", dir.file("odd.pcm"), dir.file("a.ogg"), 4000, 1.0},
        {"no block", dir.file("in.pcm"), dir.file("a.ogg"), 0, 1.0},
        {"quality above", dir.file("in.pcm"), dir.file("a.ogg"), 4000, 1.5},
        {"quality below", dir.file("in.pcm"), dir.file("a.ogg"), 4000, -0.5},
        {"quality not a number", dir.file("in.pcm"), dir.file("a.ogg"), 4000, std::nan("")},
        {"unwritable output", dir.file("in.pcm"), dir.file("no/such/folder/a.ogg"), 4000, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(engine::pcmToOgg(c.in, c.out, c.block, c.quality));
        EXPECT_FALSE(std::filesystem::exists(c.out));
        EXPECT_FALSE(std::filesystem::exists(c.out + ".part"));
    }
}
