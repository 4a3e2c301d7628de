/*
 * Builds Ogg streams in memory as byte strings. A header function makes the identification packet,
 * and the stream function wraps it, a comment packet and filler audio in pages that share one
 * serial and count their sequence up from 0. Each page is complete, checksum included, before it
 * is appended.
 */
#include "support/OggWriter.h"

#include <cmath>

#include "engine/audio/OggInfo.h"

namespace oggfile {

namespace {
// Lowest byte first: 44100 in 4 bytes becomes 44 AC 00 00.
void putLe(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}
} // namespace

std::string page(unsigned char flags, uint64_t granule, uint32_t serial, uint32_t sequence, const std::string& body) {
    std::string p = "OggS";
    p += '\0';
    p += static_cast<char>(flags);
    putLe(p, granule, 8);
    putLe(p, serial, 4);
    putLe(p, sequence, 4);
    putLe(p, 0, 4); // checksum, filled below
    std::string lacing;
    size_t left = body.size();
    // A value below 255 ends the packet, so 600 bytes lace as 255, 255, 90, exactly 255 bytes as
    // 255, 0, and an empty body as a single 0. The count must fit in one byte, which limits the
    // body to 65024 bytes.
    do {
        size_t seg = left < 255 ? left : 255;
        lacing += static_cast<char>(seg);
        left -= seg;
        if (seg < 255) {
            break;
        }
    } while (true);
    p += static_cast<char>(lacing.size());
    p += lacing;
    p += body;
    // The sum is taken while its own field, at offset 22, is still zero, and only then written
    // there.
    uint32_t crc = engine::oggCrc(reinterpret_cast<const unsigned char*>(p.data()), p.size());
    for (int i = 0; i < 4; ++i) {
        p[22 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    }
    return p;
}

std::string vorbisIdHeader(uint32_t rate) {
    std::string h;
    h += '\x01';
    h += "vorbis";
    putLe(h, 0, 4); // version
    h += '\x02';    // channels
    putLe(h, rate, 4);
    putLe(h, 0, 4);
    putLe(h, 128000, 4);
    putLe(h, 0, 4);
    h += '\xB8'; // block sizes
    h += '\x01'; // framing
    return h;
}

std::string opusIdHeader(uint16_t preSkip) {
    std::string h = "OpusHead";
    h += '\x01';
    h += '\x01';
    putLe(h, preSkip, 2);
    putLe(h, 48000, 4);
    putLe(h, 0, 2);
    h += '\0';
    return h;
}

std::string stream(const std::string& idHeader, uint64_t lastGranule, int audioPages, size_t pageBytes) {
    const uint32_t serial = 0x1234ABCD;
    std::string out = page(0x02, 0, serial, 0, idHeader);
    out += page(0x00, 0, serial, 1, std::string("\x03vorbis", 7) + "comment");
    for (int i = 1; i <= audioPages; ++i) {
        // Multiplying before dividing makes the last page land exactly on the total: 44100 over 3
        // pages gives 14700, 29400, 44100.
        uint64_t granule = lastGranule * static_cast<uint64_t>(i) / static_cast<uint64_t>(audioPages);
        out += page(i == audioPages ? 0x04 : 0x00, granule, serial, static_cast<uint32_t>(1 + i),
                    std::string(pageBytes, static_cast<char>('a' + i % 26)));
    }
    return out;
}

std::string vorbisSeconds(double seconds) {
    return stream(vorbisIdHeader(44100), static_cast<uint64_t>(std::llround(seconds * 44100)));
}

} // namespace oggfile
