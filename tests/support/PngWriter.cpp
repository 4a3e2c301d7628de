/*
 * Assembles a PNG byte string from the signature and two chunks, each framed with its length,
 * type, data and CRC. The size is only written into the header, so large dimensions cost no
 * memory.
 */
#include "support/PngWriter.h"

#include <array>

namespace pngfile {

namespace {

// The CRC-32 of PNG chunks (reflected polynomial 0xEDB88320).
uint32_t crc32(const std::string& bytes) {
    // Built on the first call and then reused; each entry is the CRC step for one byte value.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// PNG integers go highest byte first: 300 becomes 00 00 01 2C.
void putWord(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
}

std::string chunk(const std::string& type, const std::string& data) {
    std::string out;
    putWord(out, static_cast<uint32_t>(data.size()));
    out += type;
    out += data;
    // The CRC covers type and data but not the length, so an empty chunk still has one over its
    // type.
    putWord(out, crc32(type + data));
    return out;
}

} // namespace

std::string png(uint32_t width, uint32_t height) {
    std::string header;
    putWord(header, width);
    putWord(header, height);
    // Bit depth 8, colour type 6 (RGBA), compression, filter and interlace 0.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string out("\x89PNG\r\n\x1a\n", 8);
    out += chunk("IHDR", header);
    out += chunk("IEND", "");
    return out;
}

} // namespace pngfile
