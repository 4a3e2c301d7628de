/*
 * Writes length-prefixed frames onto a string and finds frame boundaries in a received byte
 * stream. Appended bytes collect in one buffer with two marks: the read position and, at or ahead
 * of it, the end of the whole frames.
 */
#include "engine/net/FrameCodec.h"

#include <google/protobuf/message_lite.h>

namespace engine {

namespace {

// Most significant byte first whatever the machine's order: 258 becomes 00 00 01 02.
void putU32(char* p, uint32_t v) {
    p[0] = static_cast<char>(v >> 24);
    p[1] = static_cast<char>(v >> 16);
    p[2] = static_cast<char>(v >> 8);
    p[3] = static_cast<char>(v);
}

void appendHeader(std::string& out, uint32_t id, uint32_t size) {
    char header[frame::kHeaderSize];
    // The length goes first on the wire, though the id comes first in the parameters.
    putU32(header, size);
    putU32(header + 4, id);
    out.append(header, sizeof header);
}

} // namespace

void appendFrame(std::string& out, uint32_t id, const google::protobuf::MessageLite& body) {
    // Besides measuring, this caches the sizes that the serialising call below relies on, so the
    // body must not change in between.
    size_t size = body.ByteSizeLong();
    appendHeader(out, id, static_cast<uint32_t>(size));
    size_t at = out.size();
    out.resize(at + size);
    body.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(out.data() + at));
}

void appendFrame(std::string& out, uint32_t id, std::string_view body) {
    appendHeader(out, id, static_cast<uint32_t>(body.size()));
    out.append(body);
}

std::string hexDump(const char* data, size_t size, size_t max) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    size_t n = size < max ? size : max;
    out.reserve(n * 3);
    for (size_t i = 0; i < n; ++i) {
        // Unsigned, so that bytes from 0x80 up do not index the digits negatively.
        auto c = static_cast<unsigned char>(data[i]);
        if (i) {
            out += ' ';
        }
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

void FrameDecoder::append(const char* data, size_t size) {
    // Drop what was consumed once it outweighs what is left, so the buffer stays bounded.
    if (mRead > 0 && mRead >= mBuf.size() - mRead) {
        mBuf.erase(mBuf.begin(), mBuf.begin() + static_cast<std::ptrdiff_t>(mRead));
        // The marks are offsets into the buffer, so they shift with it; the running total does
        // not.
        mWhole -= mRead;
        mRead = 0;
    }
    mBuf.insert(mBuf.end(), data, data + size);
    scan();
}

// Moves past the frames that are whole, each header read once however the bytes came.
void FrameDecoder::scan() {
    while (!mTooLongAhead && mBuf.size() - mWhole >= frame::kHeaderSize) {
        uint32_t size = readU32(mBuf.data() + mWhole);
        if (size > frame::kMaxBody) {
            // Scanning stops here until a reset, as nothing behind a refused header can be
            // located.
            mTooLongAhead = true;
        } else if (mBuf.size() - mWhole - frame::kHeaderSize >= size) {
            mWhole += frame::kHeaderSize + size;
            mWholeTotal += frame::kHeaderSize + size;
        } else {
            break;
        }
    }
}

void FrameDecoder::reset() {
    mBuf.clear();
    mRead = 0;
    mWhole = 0;
    mWholeTotal = 0;
    mTooLongAhead = false;
    mFailedLength = 0;
    mFailedId = 0;
}

} // namespace engine
