#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/net/FrameCodec.h"

namespace google::protobuf {
class Message;
}

namespace engine {

// Turns the bytes of a stream into decoded packets: the framing, then the template of the
// frame's id. Pure: no socket, no clock. A bad frame (too long, an id without a template,
// a body that does not parse) ends the stream's usefulness: after it the framing is lost.
class PacketReader {
public:
    enum class Status { NeedMore, Packet, Bad };

    struct Packet {
        uint32_t id = 0;
        const google::protobuf::Message* msg = nullptr; // valid until the next read of the same id
        size_t wireBytes = 0;                           // header and body
    };

    PacketReader();
    ~PacketReader();
    PacketReader(const PacketReader&) = delete;
    PacketReader& operator=(const PacketReader&) = delete;

    // Keeps one reused instance of the prototype's type; an id added again is replaced.
    void addTemplate(uint32_t id, const google::protobuf::Message& prototype);
    bool hasTemplate(uint32_t id) const { return mTemplates.count(id) != 0; }
    const google::protobuf::Message* findTemplate(uint32_t id) const;
    // An id that has a template but never comes from the wire.
    void refuseFromWire(uint32_t id) { mRefused.insert(id); }

    void append(const char* data, size_t size) { mFrames.append(data, size); }
    size_t buffered() const { return mFrames.buffered(); }
    bool assembling() const { return mFrames.assembling(); }
    uint64_t wholeBytes() const { return mFrames.wholeBytes(); }
    // Forgets the stream's bytes; the templates stay.
    void reset() { mFrames.reset(); }

    // Heartbeat frames are skipped. On Bad, `why` names the fault, the id and the first bytes.
    Status next(Packet& out, std::string& why);

private:
    FrameDecoder mFrames;
    std::unordered_map<uint32_t, std::unique_ptr<google::protobuf::Message>> mTemplates;
    std::unordered_set<uint32_t> mRefused;
};

} // namespace engine
