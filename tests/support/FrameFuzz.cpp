/*
 * Turns raw bytes into a split-up stream for the packet reader and drains the decoded packets
 * after each chunk, so that frames get cut at uneven places. One function gives the reader a
 * prototype for each top-level message with a packet id; the other replays an input on that
 * reader, which is reset before and after feeding.
 */
#include "support/FrameFuzz.h"

#include <google/protobuf/message.h>

#include <algorithm>

#include "ConnectProtocol.pb.h"
#include "SysProtocol.pb.h"
#include "engine/net/PacketReader.h"
#include "options.pb.h"

namespace framefuzz {

void addClientTemplates(engine::PacketReader& reader) {
    for (const google::protobuf::FileDescriptor* f :
         {ConnectProtocol::CS_CONNECT::descriptor()->file(), SysProtocol::SC_SYS_PING::descriptor()->file()}) {
        for (int i = 0; i < f->message_type_count(); ++i) {
            const google::protobuf::Descriptor* d = f->message_type(i);
            if (d->options().HasExtension(packet::packet_id)) {
                reader.addTemplate(d->options().GetExtension(packet::packet_id),
                                   *google::protobuf::MessageFactory::generated_factory()->GetPrototype(d));
            }
        }
    }
}

Outcome runOneInput(engine::PacketReader& reader, const uint8_t* data, size_t size) {
    Outcome out;
    reader.reset();
    if (size == 0) {
        return out;
    }
    // Up to four leading bytes give the chunk sizes, used in turn.
    size_t nSizes = std::min<size_t>(4, size);
    // At least one size byte exists here, so the modulo below is never by zero. An input of four
    // bytes or fewer is all sizes and feeds nothing.
    const uint8_t* sizes = data;
    const char* p = reinterpret_cast<const char*>(data + nSizes);
    size_t left = size - nSizes;
    for (size_t turn = 0; left > 0; ++turn) {
        // The added 1 keeps the loop moving: a size byte of 0 feeds 1 byte, 255 feeds 256, and the
        // last chunk is cut to what is left.
        size_t chunk = std::min<size_t>(left, 1 + sizes[turn % nSizes]);
        reader.append(p, chunk);
        p += chunk;
        left -= chunk;
        engine::PacketReader::Packet pkt;
        std::string why;
        for (;;) {
            engine::PacketReader::Status st = reader.next(pkt, why);
            if (st == engine::PacketReader::Status::NeedMore) {
                break;
            }
            if (st == engine::PacketReader::Status::Bad) {
                out.bad = true;
                reader.reset();
                return out;
            }
            // Touch the decoded message as a handler would.
            (void)pkt.msg->ByteSizeLong();
            ++out.packets;
        }
    }
    reader.reset();
    return out;
}

} // namespace framefuzz
