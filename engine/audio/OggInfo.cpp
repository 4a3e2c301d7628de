#include "engine/audio/OggInfo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

constexpr size_t kHeaderSize = 27;
// The largest page: header, 255 lacing values, 255 segments of 255 bytes.
constexpr size_t kMaxPage = kHeaderSize + 255 + 255 * 255;
constexpr unsigned char kFirstPage = 0x02;
constexpr uint64_t kNoGranule = ~0ull;

constexpr std::array<uint32_t, 256> makeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t r = i << 24;
        for (int b = 0; b < 8; ++b) {
            r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
        }
        t[i] = r;
    }
    return t;
}
constexpr std::array<uint32_t, 256> kCrcTable = makeCrcTable();

uint32_t le16(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t le32(const unsigned char* p) { return le16(p) | le16(p + 2) << 16; }
uint64_t le64(const unsigned char* p) { return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32; }

struct Page {
    unsigned char flags = 0;
    uint64_t granule = 0;
    uint32_t serial = 0;
    const unsigned char* body = nullptr;
    size_t bodySize = 0;
};

// The page starting at `at`, when its header is whole and its checksum holds.
std::optional<Page> pageAt(const std::vector<unsigned char>& data, size_t at) {
    if (at > data.size() || data.size() - at < kHeaderSize) {
        return std::nullopt;
    }
    const unsigned char* p = data.data() + at;
    size_t room = data.size() - at;
    if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) {
        return std::nullopt;
    }
    size_t segments = p[26];
    if (room < kHeaderSize + segments) {
        return std::nullopt;
    }
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) {
        body += p[kHeaderSize + i];
    }
    size_t total = kHeaderSize + segments + body;
    if (room < total) {
        return std::nullopt;
    }
    static constexpr unsigned char kZero[4] = {0, 0, 0, 0};
    uint32_t crc = oggCrc(p, 22);
    crc = oggCrc(kZero, 4, crc);
    crc = oggCrc(p + 26, total - 26, crc);
    if (crc != le32(p + 22)) {
        return std::nullopt;
    }
    return Page{p[5], le64(p + 6), le32(p + 14), p + kHeaderSize + segments, body};
}

bool readAt(std::ifstream& in, uint64_t offset, size_t count, std::vector<unsigned char>& out) {
    out.resize(count);
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
    return static_cast<size_t>(in.gcount()) == count;
}

} // namespace

uint32_t oggCrc(const unsigned char* data, size_t size, uint32_t crc) {
    for (size_t i = 0; i < size; ++i) {
        crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ data[i]) & 0xFF];
    }
    return crc;
}

std::optional<double> readOggLength(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    std::streamoff end = in.tellg();
    if (end <= 0) {
        return std::nullopt;
    }
    uint64_t size = static_cast<uint64_t>(end);

    std::vector<unsigned char> head;
    if (!readAt(in, 0, static_cast<size_t>(std::min<uint64_t>(size, kMaxPage)), head)) {
        return std::nullopt;
    }
    std::optional<Page> first = pageAt(head, 0);
    if (!first || !(first->flags & kFirstPage)) {
        return std::nullopt;
    }
    // The identification header is the first packet of the stream.
    const unsigned char* id = first->body;
    uint32_t rate = 0;
    uint32_t preSkip = 0;
    if (first->bodySize >= 16 && id[0] == 1 && std::memcmp(id + 1, "vorbis", 6) == 0) {
        rate = le32(id + 12);
    } else if (first->bodySize >= 19 && std::memcmp(id, "OpusHead", 8) == 0) {
        rate = 48000; // Opus granules always count 48 kHz samples
        preSkip = le16(id + 10);
    }
    if (rate == 0) {
        return std::nullopt;
    }

    // The last page of the stream begins within the last two page sizes of the file.
    uint64_t tailStart = size > 2 * kMaxPage ? size - 2 * kMaxPage : 0;
    std::vector<unsigned char> tail;
    if (!readAt(in, tailStart, static_cast<size_t>(size - tailStart), tail)) {
        return std::nullopt;
    }
    for (size_t at = tail.size() >= kHeaderSize ? tail.size() - kHeaderSize + 1 : 0; at-- > 0;) {
        if (tail[at] != 'O') {
            continue;
        }
        std::optional<Page> page = pageAt(tail, at);
        if (!page || page->serial != first->serial || page->granule == kNoGranule) {
            continue;
        }
        if (page->granule <= preSkip) {
            return 0.0;
        }
        return static_cast<double>(page->granule - preSkip) / rate;
    }
    return std::nullopt;
}

} // namespace engine
