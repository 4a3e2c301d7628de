#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Forward.h"

namespace google::protobuf {
class Message;
}

namespace engine {

// Why a connection was lost, as SC_DISCONNECT reports it (the game's disconnect reasons).
enum class NetLoss : int32_t { ServerClose = 100, Error = 101, TimeOut = 102 };

// The game-server connection: asio TCP driven only from `poll` on the main thread, the
// framing, the packet templates, the heartbeat with its time-out and the receive budget.
// It acts on CS_CONNECT and produces SC_CONNECT and SC_DISCONNECT itself; it learns their
// ids when their templates are added. The protocol is written down in proto/README.md.
class NetConnection {
public:
    enum class State { Idle, Connecting, Connected };
    enum class SendResult { Sent, NotConnected, TooLarge };
    // Called during `poll` once per received packet; the message is valid during the call.
    using ReceiveHandler = std::function<void(uint32_t id, const google::protobuf::Message& msg)>;
    // The same, with the tag of the packet's id (null when none was set) and the receiver's
    // own pointer: a plain function, for the one receiver that hears every packet.
    using TaggedReceiver = void (*)(void* self, uint32_t id, const google::protobuf::Message& msg, void* tag);

    // Seconds on the engine clock after which a connect that has not completed fails.
    static constexpr double kConnectTimeout = 10;

    NetConnection(Clock& clock, Logger& logger);
    ~NetConnection();
    NetConnection(const NetConnection&) = delete;
    NetConnection& operator=(const NetConnection&) = delete;

    // Seconds between heartbeats, and without any byte received before the link is dropped;
    // the time-out is also the longest a frame may take to arrive whole, from its first byte.
    void setHeartInterval(double sec);
    void setHeartTimeout(double sec);
    // Seconds of packet delivery allowed per poll; at least one packet goes per poll.
    void setRecvLimitTime(double sec);
    // What the receive budget is measured on: the steady clock unless replaced. The clock
    // given must outlive the connection.
    void setCostClock(CostClock& clock);
    void setReceiveHandler(ReceiveHandler handler);
    // Takes the place of the receive handler while set (null: none).
    void setTaggedReceiver(TaggedReceiver receiver, void* self);

    void addTemplate(uint32_t id, const google::protobuf::Message& prototype);
    bool hasTemplate(uint32_t id) const;
    // What the tagged receiver is handed with every packet of the id.
    void setPacketTag(uint32_t id, void* tag);

    // CS_CONNECT starts a connect (dropping any earlier connection); anything else is framed.
    SendResult send(uint32_t id, const google::protobuf::Message& msg);
    // An own close: reported as SC_DISCONNECT(Error) at the start of the next delivery.
    // A connect still under way is abandoned without a report.
    void close();
    // Runs the socket's completions, the time-outs and the heartbeat, then delivers packets.
    void poll();
    // Bytes as the socket hands them over, delivered by the next polls: the entry the socket's
    // reads go through, so that benchmarks and fuzzing feed the decoder without a socket.
    void receiveBytes(const char* data, size_t size);

    State state() const;

    // Bytes per packet id, sent and received, counted between a start and a stop.
    void startProfile();
    void stopProfile();
    bool profiling() const;
    uint64_t profiledBytes(uint32_t id) const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace engine
