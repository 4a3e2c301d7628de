#include "engine/net/PacketReader.h"

#include <google/protobuf/message.h>

namespace engine {

PacketReader::PacketReader() = default;
PacketReader::~PacketReader() = default;

void PacketReader::addTemplate(uint32_t id, const google::protobuf::Message& prototype) {
    mTemplates[id].reset(prototype.New());
}

const google::protobuf::Message* PacketReader::findTemplate(uint32_t id) const {
    auto it = mTemplates.find(id);
    return it == mTemplates.end() ? nullptr : it->second.get();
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
        auto it = mRefused.count(f.id) ? mTemplates.end() : mTemplates.find(f.id);
        if (it == mTemplates.end()) {
            why = "unknown packet id " + std::to_string(f.id) + "; first bytes: " + hexDump(start, whole);
            return Status::Bad;
        }
        google::protobuf::Message& msg = *it->second;
        msg.Clear();
        if (!msg.ParseFromArray(f.body, static_cast<int>(f.size))) {
            why = "packet " + std::to_string(f.id) + " (" + msg.GetTypeName() + ") does not parse; first bytes: " +
                  hexDump(start, whole);
            return Status::Bad;
        }
        out.id = f.id;
        out.msg = &msg;
        out.wireBytes = whole;
        return Status::Packet;
    }
}

} // namespace engine
