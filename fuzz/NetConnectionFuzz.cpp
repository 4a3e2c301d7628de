// libFuzzer target for the connection's receive path. The input's first bytes choose where the
// rest is cut; each piece enters through the entry the socket's reads take, and a poll follows,
// so that framing, templates, the heartbeat frames, the receive budget and the connection's own
// reports run as they do on a link. No socket.
#include <google/protobuf/message.h>
#include <spdlog/sinks/null_sink.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "ConnectProtocol.pb.h"
#include "SysProtocol.pb.h"
#include "engine/app/Clock.h"
#include "engine/app/FrameBudget.h"
#include "engine/log/Logger.h"
#include "engine/net/NetConnection.h"
#include "options.pb.h"

namespace {

// Every reading costs 3 ms, so a budget of 10 ms lets a few packets go per poll.
class SteppingCostClock final : public engine::CostClock {
public:
    int64_t nowMicros() override { return mNow += 3000; }

private:
    int64_t mNow = 0;
};

void addClientTemplates(engine::NetConnection& conn) {
    for (const google::protobuf::FileDescriptor* f :
         {ConnectProtocol::CS_CONNECT::descriptor()->file(), SysProtocol::SC_SYS_PING::descriptor()->file()}) {
        for (int i = 0; i < f->message_type_count(); ++i) {
            const google::protobuf::Descriptor* d = f->message_type(i);
            if (d->options().HasExtension(packet::packet_id)) {
                conn.addTemplate(d->options().GetExtension(packet::packet_id),
                                 *google::protobuf::MessageFactory::generated_factory()->GetPrototype(d));
            }
        }
    }
}

std::unique_ptr<engine::Logger> gLogger;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gLogger = std::make_unique<engine::Logger>(
        std::vector<engine::Logger::SinkPtr>{std::make_shared<spdlog::sinks::null_sink_st>()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // A fresh connection per input: nothing of one input reaches the next.
    engine::ManualClock clock;
    SteppingCostClock cost;
    engine::NetConnection conn(clock, *gLogger);
    conn.setCostClock(cost);
    addClientTemplates(conn);
    size_t bytes = 0;
    conn.setReceiveHandler([&](uint32_t, const google::protobuf::Message& msg) { bytes += msg.ByteSizeLong(); });

    size_t nSizes = std::min<size_t>(4, size);
    const uint8_t* sizes = data;
    const char* p = reinterpret_cast<const char*>(data + nSizes);
    size_t left = size - nSizes;
    for (size_t turn = 0; left > 0; ++turn) {
        size_t chunk = std::min<size_t>(left, 1 + sizes[turn % nSizes]);
        conn.receiveBytes(p, chunk);
        p += chunk;
        left -= chunk;
        clock.advanceMs(sizes[turn % nSizes]);
        conn.poll();
    }
    // What the budget left over goes in the next polls; each delivers at least one packet.
    for (size_t i = 0; i <= size; ++i) {
        conn.poll();
    }
    // A decoded message re-encodes to no more than the bytes it came in.
    if (bytes > size) {
        std::abort();
    }
    return 0;
}
