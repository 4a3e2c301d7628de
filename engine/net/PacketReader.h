#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
        void* tag = nullptr;                            // what the reader's user keeps for the id
    };

    PacketReader();
    ~PacketReader();
    PacketReader(const PacketReader&) = delete;
    PacketReader& operator=(const PacketReader&) = delete;

    // Keeps one reused instance of the prototype's type; an id added again is replaced.
    void addTemplate(uint32_t id, const google::protobuf::Message& prototype);
    bool hasTemplate(uint32_t id) const { return findTemplate(id) != nullptr; }
    const google::protobuf::Message* findTemplate(uint32_t id) const;
    // An id that has a template but never comes from the wire.
    void refuseFromWire(uint32_t id) { entryOf(id).refused = true; }
    // A pointer handed back with every packet of the id, so that its user needs no lookup.
    void setTag(uint32_t id, void* tag) { entryOf(id).tag = tag; }
    void* tagOf(uint32_t id) const;

    void append(const char* data, size_t size) { mFrames.append(data, size); }
    size_t buffered() const { return mFrames.buffered(); }
    bool assembling() const { return mFrames.assembling(); }
    uint64_t wholeBytes() const { return mFrames.wholeBytes(); }
    // Forgets the stream's bytes; the templates stay.
    void reset() { mFrames.reset(); }

    // Heartbeat frames are skipped. On Bad, `why` names the fault, the id and the first bytes.
    Status next(Packet& out, std::string& why);

private:
    // Everything the reader knows of an id, found with one probe.
    struct Entry {
        uint32_t id = 0;
        bool refused = false;
        void* tag = nullptr;
        std::unique_ptr<google::protobuf::Message> msg;
    };
    const Entry* find(uint32_t id) const;
    Entry& entryOf(uint32_t id);
    // Packets come in runs of one id: the entry of the last one is tried first.
    const Entry* findFromWire(uint32_t id) {
        if (mLast && mLast->id == id) {
            return mLast;
        }
        mLast = find(id);
        return mLast;
    }

    FrameDecoder mFrames;
    std::vector<Entry> mEntries;
    // Open addressing over the entries: position + 1, 0 for a free slot; at most half full.
    std::vector<uint32_t> mSlots;
    unsigned mShift = 32;
    const Entry* mLast = nullptr; // dropped whenever an entry is added
};

} // namespace engine
