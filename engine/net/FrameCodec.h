#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class MessageLite;
}

namespace engine {

// The wire framing: an 8-byte header (body length, then packet id, both unsigned 32-bit
// big-endian) followed by the protobuf body.
namespace frame {
inline constexpr size_t kHeaderSize = 8;
// A longer frame is refused before its bytes are awaited.
inline constexpr uint32_t kMaxBody = 1u << 20;
// The heartbeat: a frame of this id with an empty body; never a packet.
inline constexpr uint32_t kHeartbeatId = 0;
} // namespace frame

// Appends one frame; the caller has checked the body size against kMaxBody.
void appendFrame(std::string& out, uint32_t id, const google::protobuf::MessageLite& body);
void appendFrame(std::string& out, uint32_t id, std::string_view body);

// Up to `max` bytes as two-digit hex numbers separated by blanks.
std::string hexDump(const char* data, size_t size, size_t max = 32);

// Cuts a byte stream into frames. Pure: bytes in, frames or an error out.
class FrameDecoder {
public:
    enum class Status { NeedMore, Ready, TooLong };

    struct Frame {
        uint32_t id = 0;
        const char* body = nullptr; // valid until the next append, next or reset
        uint32_t size = 0;
    };

    void append(const char* data, size_t size);
    // Ready fills `out`; TooLong leaves the stream where it failed, so `pending` shows it.
    Status next(Frame& out) {
        if (buffered() < frame::kHeaderSize) {
            return Status::NeedMore;
        }
        const char* p = mBuf.data() + mRead;
        uint32_t size = readU32(p);
        uint32_t id = readU32(p + 4);
        if (size > frame::kMaxBody) {
            mFailedLength = size;
            mFailedId = id;
            return Status::TooLong;
        }
        if (buffered() - frame::kHeaderSize < size) {
            return Status::NeedMore;
        }
        out.id = id;
        out.body = p + frame::kHeaderSize;
        out.size = size;
        mRead += frame::kHeaderSize + size;
        return Status::Ready;
    }
    // The bytes received and not yet cut into frames.
    size_t buffered() const { return mBuf.size() - mRead; }
    const char* pending() const { return mBuf.data() + mRead; }
    // The header of the frame that failed, once next answered TooLong.
    uint32_t failedLength() const { return mFailedLength; }
    uint32_t failedId() const { return mFailedId; }
    // Whether the bytes end inside a frame that is still arriving (not one refused as too long).
    bool assembling() const { return mWhole < mBuf.size() && !mTooLongAhead; }
    // Bytes of the whole frames appended since the reset; it grows when a frame completes.
    uint64_t wholeBytes() const { return mWholeTotal; }
    void reset();

private:
    void scan();
    static uint32_t readU32(const char* p) {
        auto b = [p](int i) { return static_cast<uint32_t>(static_cast<unsigned char>(p[i])); };
        return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
    }

    std::vector<char> mBuf;
    size_t mRead = 0;
    size_t mWhole = 0; // where the first frame not yet whole begins
    uint64_t mWholeTotal = 0;
    bool mTooLongAhead = false;
    uint32_t mFailedLength = 0;
    uint32_t mFailedId = 0;
};

} // namespace engine
