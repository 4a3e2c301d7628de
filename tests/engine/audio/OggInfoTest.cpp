/*
 * Checks how the length of an Ogg file is worked out from its pages without decoding the audio.
 * Test files are assembled in memory by the oggfile helpers, written to a temporary folder and
 * read back through lengthOf. One table holds streams with a known length and the other files that
 * must give none, so a length of zero and no length stay distinct.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/OggInfo.h"
#include "support/OggWriter.h"
#include "support/ResFolder.h"
#include "support/TempDir.h"

namespace {
std::optional<double> lengthOf(const std::string& bytes) {
    TempDir dir;
    writeFile(dir.file("a.ogg"), bytes);
    return engine::readOggLength(dir.file("a.ogg"));
}
} // namespace

TEST(OggInfo, ChecksumIsTheUnreflectedCrcOfOggPages) {
    const std::string check = "123456789";
    // The byte order matters: the reflected CRC-32 used by zip gives 0xCBF43926 for the same
    // digits.
    EXPECT_EQ(engine::oggCrc(reinterpret_cast<const unsigned char*>(check.data()), check.size()), 0x89A1897Fu);
}

TEST(OggInfo, LengthIsTheLastGranuleOverTheRate) {
    struct Case {
        const char* what;
        std::string bytes;
        double seconds;
    };
    // Audio pages of 60000 bytes: the file is far longer than the tail that is searched.
    std::string big = oggfile::stream(oggfile::vorbisIdHeader(44100), 44100 * 90, 12, 60000);
    std::string trailingNoGranule = oggfile::vorbisSeconds(2);
    // A granule with all bits set marks a page on which no packet ends, so it carries no time and
    // the search must go further back.
    trailingNoGranule += oggfile::page(0x00, ~0ull, 0x1234ABCD, 9, "partial packet");
    std::string otherStreamLast = oggfile::vorbisSeconds(2);
    // Counting this foreign granule at 44,100 Hz would give about 22.7 s instead of 2.
    otherStreamLast += oggfile::page(0x02, 999999, 0x0BADBEEF, 0, oggfile::vorbisIdHeader(8000));
    std::string brokenLast = oggfile::vorbisSeconds(4);
    brokenLast[brokenLast.size() - 3] ^= 0x55; // the last page fails its checksum
    // Opus granules count at 48 kHz and include the pre-skip: (144,312 - 312) / 48,000 = 3 s. With
    // the last page damaged, the length falls back to the granule two thirds of the way through 4
    // s.
    Case cases[] = {
        {"vorbis 44.1 kHz", oggfile::stream(oggfile::vorbisIdHeader(44100), 88200), 2.0},
        {"vorbis 22.05 kHz", oggfile::stream(oggfile::vorbisIdHeader(22050), 11025), 0.5},
        {"opus less its pre-skip", oggfile::stream(oggfile::opusIdHeader(312), 48000 * 3 + 312), 3.0},
        {"large file", big, 90.0},
        {"a last page that ends no packet", trailingNoGranule, 2.0},
        {"pages of another stream", otherStreamLast, 2.0},
        {"a damaged last page counts the one before", brokenLast, 4.0 * 2 / 3},
        {"headers only", oggfile::stream(oggfile::vorbisIdHeader(44100), 0, 0), 0.0},
    };
    for (const Case& c : cases) {
        std::optional<double> len = lengthOf(c.bytes);
        ASSERT_TRUE(len.has_value()) << c.what;
        EXPECT_NEAR(*len, c.seconds, 1e-4) << c.what;
    }
}

TEST(OggInfo, FilesThatAreNotVorbisOrOpusInOggHaveNoLength) {
    std::string good = oggfile::vorbisSeconds(1);
    std::string badFirstCrc = good;
    // Byte 30 lies in the packet, past the 27-byte page header and its segment table, so the
    // stored checksum no longer matches.
    badFirstCrc[30] ^= 0x01;
    // The first page has flags 0x00 where a stream's opening page carries 0x02.
    std::string notFirstPage =
        oggfile::page(0x00, 0, 1, 0, oggfile::vorbisIdHeader(44100)) + oggfile::page(0x04, 44100, 1, 1, "x");
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "RIFF....WAVEfmt this is not ogg at all"},
        {"truncated first page", good.substr(0, 40)},
        {"damaged first page", badFirstCrc},
        {"first page does not open a stream", notFirstPage},
        {"another codec", oggfile::stream(std::string("\x80theora", 7) + std::string(40, '\0'), 100)},
        {"zero rate", oggfile::stream(oggfile::vorbisIdHeader(0), 100)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(lengthOf(c.bytes).has_value()) << c.what;
    }
    EXPECT_FALSE(engine::readOggLength("/nonexistent/dir/a.ogg").has_value());
}
