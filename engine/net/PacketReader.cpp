/*
 * Cuts a byte stream into frames and parses each body into the message instance kept for its id.
 * Template, tag and refusal share one entry per id, held in a vector and reached through a hash
 * table of positions. For each read the decoder yields a frame, heartbeats are dropped, the entry
 * is looked up, and the packet handed out points at that entry's own message. An id needs its
 * template before its first packet is read, or the read ends in Bad.
 */
#include "engine/net/PacketReader.h"

#include <google/protobuf/message.h>

namespace engine {

PacketReader::PacketReader() = default;
PacketReader::~PacketReader() = default;

namespace {
// Fibonacci hashing: the top bits of the id times the golden ratio pick the slot.
size_t slotOf(uint32_t id, unsigned shift) {
    // Shifting a 32-bit value by 32 is undefined, so that case gives slot 0. With 64 slots the
    // shift is 26, and id 1 lands in slot 39.
    return shift >= 32 ? 0 : static_cast<size_t>((id * 2654435769u) >> shift);
}
} // namespace

const PacketReader::Entry* PacketReader::find(uint32_t id) const {
    if (mSlots.empty()) {
        return nullptr;
    }
    const size_t mask = mSlots.size() - 1;
    // The probe ends because at least half the slots are free; the mask can wrap it as the slot
    // count is a power of two.
    for (size_t i = slotOf(id, mShift);; i = (i + 1) & mask) {
        uint32_t at = mSlots[i];
        if (at == 0) {
            return nullptr;
        }
        if (mEntries[at - 1].id == id) {
            return &mEntries[at - 1];
        }
    }
}

PacketReader::Entry& PacketReader::entryOf(uint32_t id) {
    if (const Entry* e = find(id)) {
        return const_cast<Entry&>(*e);
    }
    // Growing the vector may move its entries, which would leave this pointer dangling.
    mLast = nullptr;
    mEntries.push_back(Entry{});
    mEntries.back().id = id;
    // The 33rd entry makes 66 > 64, so the table doubles to 128 slots and the shift goes from 26
    // to 25.
    if (mEntries.size() * 2 > mSlots.size()) {
        size_t cap = mSlots.empty() ? 64 : mSlots.size() * 2;
        mSlots.assign(cap, 0);
        mShift = 32;
        for (size_t c = cap; c > 1; c >>= 1) {
            --mShift;
        }
        for (size_t k = 0; k < mEntries.size(); ++k) {
            size_t i = slotOf(mEntries[k].id, mShift);
            while (mSlots[i] != 0) {
                i = (i + 1) & (cap - 1);
            }
            mSlots[i] = static_cast<uint32_t>(k + 1);
        }
    } else {
        size_t i = slotOf(id, mShift);
        while (mSlots[i] != 0) {
            i = (i + 1) & (mSlots.size() - 1);
        }
        mSlots[i] = static_cast<uint32_t>(mEntries.size());
    }
    return mEntries.back();
}

void PacketReader::addTemplate(uint32_t id, const google::protobuf::Message& prototype) {
    // An id added again keeps its tag and refusal, but its old message is destroyed, so pointers
    // to it die here.
    entryOf(id).msg.reset(prototype.New());
}

const google::protobuf::Message* PacketReader::findTemplate(uint32_t id) const {
    const Entry* e = find(id);
    return e ? e->msg.get() : nullptr;
}

void* PacketReader::tagOf(uint32_t id) const {
    const Entry* e = find(id);
    return e ? e->tag : nullptr;
}

PacketReader::Status PacketReader::next(Packet& out, std::string& why) {
    while (true) {
        FrameDecoder::Frame f;
        FrameDecoder::Status st = mFrames.next(f);
        if (st == FrameDecoder::Status::NeedMore) {
            return Status::NeedMore;
        }
        if (st == FrameDecoder::Status::TooLong) {
            why = "frame of " + std::to_string(mFrames.failedLength()) + " bytes (packet id " +
                  std::to_string(mFrames.failedId()) + ") over the maximum of " + std::to_string(frame::kMaxBody) +
                  "; first bytes: " + hexDump(mFrames.pending(), mFrames.buffered());
            return Status::Bad;
        }
        if (f.id == frame::kHeartbeatId) {
            continue;
        }
        const char* start = f.body - frame::kHeaderSize;
        size_t whole = frame::kHeaderSize + f.size;
        const Entry* e = findFromWire(f.id);
        // Setting a tag or refusing an id also creates an entry, so an entry may have no message.
        if (!e || e->refused || !e->msg) {
            why = "unknown packet id " + std::to_string(f.id) + "; first bytes: " + hexDump(start, whole);
            return Status::Bad;
        }
        google::protobuf::Message& msg = *e->msg;
        // ParseFromArray empties the message first.
        if (!msg.ParseFromArray(f.body, static_cast<int>(f.size))) {
            why = "packet " + std::to_string(f.id) + " (" + msg.GetTypeName() +
                  ") does not parse; first bytes: " + hexDump(start, whole);
            return Status::Bad;
        }
        out.id = f.id;
        out.msg = &msg;
        out.wireBytes = whole;
        out.tag = e->tag;
        return Status::Packet;
    }
}

} // namespace engine
