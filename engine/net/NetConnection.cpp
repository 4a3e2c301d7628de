/*
 * Runs a client's TCP link without blocking, driven by poll: it runs the finished socket work,
 * checks the time-outs and hands packets to the receiver within a time limit. Received bytes go to
 * the packet reader, while connect results and losses are queued as local events and delivered
 * through the same receiver. Sending CS_CONNECT starts a connection instead of writing to the
 * wire. A generation number, raised when the socket is given up, makes completions of an older
 * link do nothing.
 */
#include "engine/net/NetConnection.h"

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ConnectProtocol.pb.h"
#include "engine/app/Clock.h"
#include "engine/app/FrameBudget.h"
#include "engine/log/Logger.h"
#include "engine/net/FrameCodec.h"
#include "engine/net/PacketReader.h"

namespace engine {

namespace {

using asio::ip::tcp;

// Past this many undelivered bytes the socket is not read, so the server feels it.
constexpr size_t kReadPauseBytes = 4u << 20;
// The limit above is checked before a read starts, so the backlog can pass it by up to one chunk.
constexpr size_t kReadChunk = 64u << 10;
// A send buffer larger than this is given back once written rather than kept.
constexpr size_t kKeptWriteRoom = 64u << 10;

// Fractions of a microsecond are cut off: 0.01 s gives 10000.
int64_t toMicros(double sec) { return static_cast<int64_t>(sec * 1e6); }

// Protobuf's own complaints (a string that is not UTF-8, say) go to our logger: that of the
// newest connection alive. A connection takes its logger off the list when it goes, in any
// order, and the last one gives protobuf its own handler back.
class ProtobufLogRoute {
public:
    explicit ProtobufLogRoute(Logger& logger) : mLogger(&logger) {
        // Only the first connection installs the handler; a second installation would save our own
        // handler as the previous one.
        if (sTargets.empty()) {
            sPrevHandler = google::protobuf::SetLogHandler(&handle);
        }
        sTargets.push_back(mLogger);
    }
    ~ProtobufLogRoute() {
        // Connections sharing a logger have equal entries, so it does not matter which of them is
        // removed.
        sTargets.erase(std::find(sTargets.begin(), sTargets.end(), mLogger));
        if (sTargets.empty()) {
            google::protobuf::SetLogHandler(sPrevHandler);
        }
    }
    ProtobufLogRoute(const ProtobufLogRoute&) = delete;
    ProtobufLogRoute& operator=(const ProtobufLogRoute&) = delete;

private:
    static void handle(google::protobuf::LogLevel level, const char*, int, const std::string& message) {
        if (sTargets.empty()) {
            return;
        }
        // Errors and fatal messages map to 0, warnings to 1 and the rest to 2.
        int ours = level >= google::protobuf::LOGLEVEL_ERROR ? 0 : level == google::protobuf::LOGLEVEL_WARNING ? 1 : 2;
        sTargets.back()->write(ours, "protobuf: " + message);
    }

    // Shared by the connections and not locked, so they must be created and destroyed on one
    // thread.
    static inline std::vector<Logger*> sTargets;
    static inline google::protobuf::LogHandler* sPrevHandler = nullptr;
    Logger* mLogger;
};

} // namespace

struct NetConnection::Impl {
    // What the connection produces itself, in the order it happened.
    struct Local {
        bool connect; // SC_CONNECT, else SC_DISCONNECT
        // For a connect, 0 is success and other values an error code; for a disconnect, the
        // NetLoss reason.
        int32_t value;
    };

    Impl(Clock& c, Logger& l) : clock(c), logger(l), logRoute(l) {}

    ~Impl() {
        asio::error_code ec;
        resolver.cancel();
        socket.close(ec);
        work.reset();
        // Pending handlers are destroyed with the io_context without being run.
    }

    Clock& clock;
    Logger& logger;
    ProtobufLogRoute logRoute;

    asio::io_context io{1};
    // Without this guard the context would stop once it ran out of work, and later polls would do
    // nothing until it was restarted.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    tcp::resolver resolver{io};
    tcp::socket socket{io};

    State state = State::Idle;
    // Raised whenever the socket is given up, so late completions of the old one do nothing.
    uint64_t gen = 0;

    int64_t heartIntervalUs = toMicros(5);
    int64_t heartTimeoutUs = toMicros(30);
    int64_t recvLimitUs = toMicros(0.01);
    SteadyCostClock steadyCost;
    // Not owned: a clock set from outside must outlive its use here. Deliver compares this pointer
    // to pick its way of measuring.
    CostClock* cost = &steadyCost;
    ReceiveHandler onReceive;
    TaggedReceiver tagged = nullptr;
    void* taggedSelf = nullptr;

    PacketReader reader;
    // The ids stay empty until addTemplate sees the matching message type.
    std::optional<uint32_t> idScConnect;
    std::optional<uint32_t> idScDisconnect;
    std::optional<uint32_t> idCsConnect;
    ConnectProtocol::SC_CONNECT scConnect;
    ConnectProtocol::SC_DISCONNECT scDisconnect;

    // One buffer is enough because `reading` allows a single read at a time.
    std::array<char, kReadChunk> readBuf{};
    bool reading = false;
    // Frames gather here while a write is in flight and then leave together.
    std::string outPending;
    // The bytes of the write in flight. Its room is swapped back into `outPending` for the
    // next write, so that a heartbeat makes nothing on the heap; a write of a link given up
    // may still hold it, and then the next write takes a new one.
    std::shared_ptr<std::string> outFlight;
    bool writing = false;

    int64_t connectStartUs = 0;
    int64_t lastRecvUs = 0;
    int64_t lastHeartbeatUs = 0;
    // When the frame still arriving sent its first byte; a byte each time-out would otherwise
    // keep a frame of 1 MiB coming for a day.
    std::optional<int64_t> frameStartUs;
    uint64_t frameStartWhole = 0; // the reader's whole bytes then

    std::deque<Local> local;
    // A loss seen on the stream: reported once the frames received before it are delivered.
    std::optional<NetLoss> pendingLoss;

    bool profiling = false;
    // Bytes by packet id, sent and received together; heartbeats sent are not counted.
    std::unordered_map<uint32_t, uint64_t> bytes;

    int64_t now() { return clock.uptimeMicros(); }

    void log(int level, const std::string& text) { logger.write(level, "net: " + text); }

    // Gives the socket up: nothing started on it before this will have an effect.
    void dropSocket() {
        // Raised before anything is cancelled. The reader is left alone, so frames already
        // received can still be delivered after the socket is gone.
        ++gen;
        asio::error_code ec;
        resolver.cancel();
        socket.close(ec);
        reading = false;
        writing = false;
        outPending.clear();
        state = State::Idle;
    }

    // A pending stream loss becomes an ordinary report, and the stream's leftovers go.
    void settlePendingLoss() {
        if (pendingLoss) {
            local.push_back({false, static_cast<int32_t>(*pendingLoss)});
            pendingLoss.reset();
        }
        // This throws away frames not yet delivered, so a loss that must wait for them goes
        // through streamLost instead.
        reader.reset();
        frameStartUs.reset();
    }

    void received(const char* data, size_t n) {
        reader.append(data, n);
        lastRecvUs = now();
        if (!reader.assembling()) {
            frameStartUs.reset();
        } else if (!frameStartUs || reader.wholeBytes() != frameStartWhole) {
            frameStartUs = lastRecvUs;
            frameStartWhole = reader.wholeBytes();
        }
    }

    // Reports a loss without waiting: frames still undelivered are discarded. A stream loss
    // already pending is queued first.
    void lose(NetLoss reason) {
        dropSocket();
        settlePendingLoss();
        local.push_back({false, static_cast<int32_t>(reason)});
    }

    // For losses seen while reading or writing. The reader keeps its frames, and deliverOne turns
    // the reason into a report once they are used up. The first reason stands.
    void streamLost(NetLoss reason) {
        dropSocket();
        if (!pendingLoss) {
            pendingLoss = reason;
        }
    }

    void connectFailed(const asio::error_code& ec) {
        dropSocket();
        // 0 would read as success, so an error without a code is reported as 1.
        local.push_back({true, ec.value() != 0 ? ec.value() : 1});
    }

    void startConnect(const std::string& host, int32_t port) {
        // Replacing a live link reports its loss first, whereas an attempt still under way is
        // dropped silently.
        if (state == State::Connected) {
            lose(NetLoss::Error);
        } else {
            dropSocket();
            settlePendingLoss();
        }
        state = State::Connecting;
        connectStartUs = now();
        // Taken after the old socket was dropped, so the handlers below belong to the new
        // generation.
        uint64_t g = gen;
        // Checked before the narrowing to 16 bits, which would turn 65536 into 0. The failure is
        // queued like other results and reaches the receiver from poll.
        if (port < 1 || port > 65535) {
            log(0, "connect to " + host + " refused: port " + std::to_string(port) + " out of range");
            connectFailed(asio::error::invalid_argument);
            return;
        }
        asio::error_code ec;
        // A numeric address needs no lookup and connects directly.
        asio::ip::address addr = asio::ip::make_address(host, ec);
        if (!ec) {
            socket.async_connect(tcp::endpoint(addr, static_cast<uint16_t>(port)),
                                 [this, g](const asio::error_code& e) { onConnected(g, e); });
            return;
        }
        // A host name: asio resolves it on a private thread of its own; the result still
        // arrives through poll.
        resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                               [this, g](const asio::error_code& e, const tcp::resolver::results_type& r) {
                                   if (g != gen) {
                                       return;
                                   }
                                   if (e) {
                                       connectFailed(e);
                                       return;
                                   }
                                   // Tries the resolved addresses in turn until one accepts.
                                   asio::async_connect(socket, r,
                                                       [this, g](const asio::error_code& e2, const tcp::endpoint&) {
                                                           onConnected(g, e2);
                                                       });
                               });
    }

    void onConnected(uint64_t g, const asio::error_code& ec) {
        if (g != gen) {
            return;
        }
        if (ec) {
            connectFailed(ec);
            return;
        }
        asio::error_code ignored;
        // Small frames leave at once instead of being held back to be merged. The link works
        // without the option, so a failure is ignored.
        socket.set_option(tcp::no_delay(true), ignored);
        state = State::Connected;
        // Both clocks start afresh; times left from an earlier link could trip the time-out at
        // once.
        lastRecvUs = lastHeartbeatUs = now();
        local.push_back({true, 0});
        startRead();
    }

    void startRead() {
        // At most one read is in flight. Once reading has paused for the backlog, poll starts it
        // again after packets have been delivered.
        if (reading || state != State::Connected || reader.buffered() >= kReadPauseBytes) {
            return;
        }
        reading = true;
        uint64_t g = gen;
        socket.async_read_some(asio::buffer(readBuf), [this, g](const asio::error_code& ec, size_t n) {
            // Tested before `reading` is touched, since that flag may already belong to a newer
            // link's read.
            if (g != gen) {
                return;
            }
            reading = false;
            // Bytes are stored before the error is looked at, so they are delivered ahead of the
            // loss.
            if (n > 0) {
                received(readBuf.data(), n);
            }
            if (ec == asio::error::eof) {
                streamLost(NetLoss::ServerClose);
            } else if (ec) {
                log(1, "read failed: " + ec.message());
                streamLost(NetLoss::Error);
            } else {
                startRead();
            }
        });
    }

    void flushWrite() {
        // One write at a time keeps frames from interleaving; the completion handler calls this
        // again for what gathered meanwhile.
        if (writing || outPending.empty() || state != State::Connected) {
            return;
        }
        // A second owner means the handler of an abandoned write still holds the buffer, so its
        // bytes must not be touched.
        if (!outFlight || outFlight.use_count() > 1) {
            outFlight = std::make_shared<std::string>();
        }
        // The bytes move over without copying, and outPending takes the emptied room in exchange.
        outFlight->swap(outPending);
        outPending.clear();
        writing = true;
        uint64_t g = gen;
        // The handler shares ownership of the buffer, which must stay alive until the write ends
        // even if the link is given up.
        asio::async_write(socket, asio::buffer(*outFlight), [this, g, buf = outFlight](const asio::error_code& ec,
                                                                                      size_t) mutable {
            if (g != gen) {
                return;
            }
            writing = false;
            // Written: the room stays for the next write, unless a burst made it large.
            if (buf->capacity() > kKeptWriteRoom) {
                // Clearing alone would keep the capacity; swapping with a temporary releases it.
                std::string().swap(*buf);
            } else {
                buf->clear();
            }
            // Must happen before the next flushWrite, which would otherwise count this handler as
            // a second owner and allocate a new buffer.
            buf.reset();
            if (ec) {
                log(1, "write failed: " + ec.message());
                streamLost(NetLoss::Error);
                return;
            }
            flushWrite();
        });
    }

    void checkClocks() {
        int64_t t = now();
        // A name lookup counts towards this limit too, as the clock starts before it.
        if (state == State::Connecting && t - connectStartUs >= toMicros(kConnectTimeout)) {
            log(1, "connect timed out");
            connectFailed(asio::error::timed_out);
        } else if (state == State::Connected) {
            // Received bytes of whatever kind, even part of a frame, refresh this clock.
            if (t - lastRecvUs >= heartTimeoutUs) {
                log(1, "nothing received for " + std::to_string((t - lastRecvUs) / 1000000) + " s, dropping the link");
                // A frame that trickles in keeps the first clock fresh, so it is limited by its
                // own start time.
                lose(NetLoss::TimeOut);
            } else if (frameStartUs && t - *frameStartUs >= heartTimeoutUs) {
                log(1, "a frame still incomplete " + std::to_string((t - *frameStartUs) / 1000000) +
                           " s after its first byte, dropping the link");
                lose(NetLoss::TimeOut);
            } else if (t - lastHeartbeatUs >= heartIntervalUs) {
                // Only heartbeats set this time, so they go out at the interval even while other
                // packets are being sent.
                lastHeartbeatUs = t;
                appendFrame(outPending, frame::kHeartbeatId, std::string_view());
                flushWrite();
            }
        }
    }

    // An id that is still empty equals no number, so an unregistered type never matches.
    bool isLocal(uint32_t id) const { return id == idScConnect || id == idScDisconnect || id == idCsConnect; }

    void emitLocal(const Local& ev) {
        const std::optional<uint32_t>& id = ev.connect ? idScConnect : idScDisconnect;
        if (!id) {
            log(0,
                std::string("no template for ") + (ev.connect ? "SC_CONNECT" : "SC_DISCONNECT") + ", report dropped");
            return;
        }
        // With nobody listening the event is simply used up.
        if (!onReceive && !tagged) {
            return;
        }
        if (ev.connect) {
            scConnect.set_result(ev.value);
            receive(*id, scConnect, reader.tagOf(*id));
        } else {
            scDisconnect.set_reason(ev.value);
            receive(*id, scDisconnect, reader.tagOf(*id));
        }
    }

    void receive(uint32_t id, const google::protobuf::Message& msg, void* tag) {
        // The tagged receiver takes precedence; when it is set, the plain handler is not called.
        if (tagged) {
            tagged(taggedSelf, id, msg, tag);
        } else if (onReceive) {
            onReceive(id, msg);
        }
    }

    // Delivers one packet; answers false when there is nothing to deliver. `why` is scratch.
    bool deliverOne(std::string& why) {
        // Local events come before stream packets. A bad packet or a settled loss only queues an
        // event, so the loop goes round once more to deliver it.
        while (true) {
            if (!local.empty()) {
                // Copied and removed before the call, because the receiver may close or reconnect
                // and so change the queue.
                Local ev = local.front();
                local.pop_front();
                emitLocal(ev);
                return true;
            }
            PacketReader::Packet p;
            PacketReader::Status st = reader.next(p, why);
            if (st == PacketReader::Status::Bad) {
                log(0, why + "; closing the link");
                lose(NetLoss::Error);
                continue;
            }
            if (st == PacketReader::Status::Packet) {
                if (profiling) {
                    bytes[p.id] += p.wireBytes;
                }
                receive(p.id, *p.msg, p.tag);
                return true;
            }
            // Reached only when the reader has no further packet, which puts the loss behind
            // everything received before it. What remains of a partial frame is dropped.
            if (pendingLoss) {
                settlePendingLoss();
                continue;
            }
            return false;
        }
    }

    // The cost clock is read after every packet; the machine's own is read without the
    // virtual call, in its own units.
    void deliver() {
        // Both ways apply the same limit.
        if (cost == &steadyCost) {
            SteadySpan span(recvLimitUs);
            deliverUntil([&span] { return span.spent(); });
        } else {
            int64_t start = cost->nowMicros();
            deliverUntil([this, start] { return cost->nowMicros() - start >= recvLimitUs; });
        }
    }

    template <class Spent>
    void deliverUntil(Spent spent) {
        std::string why;
        bool any = false;
        while (true) {
            // The limit is checked only after a delivery, so a poll makes progress even with a
            // limit of zero. With 10 ms and packets costing 4 ms, three are delivered (4, 8, 12)
            // and the rest wait for the next poll.
            if (any && spent()) {
                return;
            }
            if (!deliverOne(why)) {
                return;
            }
            any = true;
        }
    }
};

NetConnection::NetConnection(Clock& clock, Logger& logger) : mImpl(std::make_unique<Impl>(clock, logger)) {}

NetConnection::~NetConnection() = default;

void NetConnection::setHeartInterval(double sec) { mImpl->heartIntervalUs = toMicros(sec); }
void NetConnection::setHeartTimeout(double sec) { mImpl->heartTimeoutUs = toMicros(sec); }
void NetConnection::setRecvLimitTime(double sec) { mImpl->recvLimitUs = toMicros(sec); }
// Keeps a pointer only, so the caller's clock must live as long as it is in use.
void NetConnection::setCostClock(CostClock& clock) { mImpl->cost = &clock; }
void NetConnection::setReceiveHandler(ReceiveHandler handler) { mImpl->onReceive = std::move(handler); }
void NetConnection::setTaggedReceiver(TaggedReceiver receiver, void* self) {
    mImpl->tagged = receiver;
    mImpl->taggedSelf = self;
}
void NetConnection::setPacketTag(uint32_t id, void* tag) { mImpl->reader.setTag(id, tag); }

void NetConnection::addTemplate(uint32_t id, const google::protobuf::Message& prototype) {
    const google::protobuf::Descriptor* d = prototype.GetDescriptor();
    Impl& m = *mImpl;
    // The connection's own messages are recognised by type, so their ids can be whatever the
    // caller assigns.
    if (d == ConnectProtocol::SC_CONNECT::descriptor()) {
        m.idScConnect = id;
    } else if (d == ConnectProtocol::SC_DISCONNECT::descriptor()) {
        m.idScDisconnect = id;
    } else if (d == ConnectProtocol::CS_CONNECT::descriptor()) {
        m.idCsConnect = id;
    }
    if (m.isLocal(id)) {
        // These messages are local to the connection, so the reader is told to refuse their ids
        // from the wire.
        m.reader.refuseFromWire(id);
    }
    m.reader.addTemplate(id, prototype);
}

bool NetConnection::hasTemplate(uint32_t id) const { return mImpl->reader.hasTemplate(id); }

NetConnection::SendResult NetConnection::send(uint32_t id, const google::protobuf::Message& msg) {
    Impl& m = *mImpl;
    // Checked before the state, as it has to work without a link. Sent then means only that the
    // attempt was made; its result arrives later as SC_CONNECT.
    if (msg.GetDescriptor() == ConnectProtocol::CS_CONNECT::descriptor()) {
        const auto& c = static_cast<const ConnectProtocol::CS_CONNECT&>(msg);
        m.startConnect(c.ip(), c.port());
        return SendResult::Sent;
    }
    if (m.state != State::Connected) {
        return SendResult::NotConnected;
    }
    size_t size = msg.ByteSizeLong();
    // A body of exactly the maximum still passes. appendFrame relies on this check, as it narrows
    // the size to 32 bits.
    if (size > frame::kMaxBody) {
        m.log(0, "packet " + std::to_string(id) + " of " + std::to_string(size) + " bytes is over the maximum of " +
                     std::to_string(frame::kMaxBody) + ", not sent");
        return SendResult::TooLarge;
    }
    appendFrame(m.outPending, id, msg);
    if (m.profiling) {
        m.bytes[id] += frame::kHeaderSize + size;
    }
    // Sent means queued: with a write in flight the frame waits in outPending.
    m.flushWrite();
    return SendResult::Sent;
}

void NetConnection::close() {
    Impl& m = *mImpl;
    // Closing a live link queues a loss report; cancelling an attempt does not, though a stream
    // loss still pending is reported.
    if (m.state == State::Connected) {
        m.lose(NetLoss::Error);
    } else {
        m.dropSocket();
        m.settlePendingLoss();
    }
}

void NetConnection::poll() {
    Impl& m = *mImpl;
    // Runs the handlers that are ready without waiting. It comes before the clocks so that bytes
    // already arrived count before a time-out is judged.
    m.io.poll();
    m.checkClocks();
    m.startRead();
    m.deliver();
    // Delivery may have brought the backlog below the pause limit, so reading can resume now.
    m.startRead();
}

// Feeds bytes in as though the socket had read them; they are delivered by the next poll.
void NetConnection::receiveBytes(const char* data, size_t size) { mImpl->received(data, size); }

NetConnection::State NetConnection::state() const { return mImpl->state; }

void NetConnection::startProfile() {
    mImpl->bytes.clear();
    mImpl->profiling = true;
}

// Counts stay readable after stopping; the next start clears them.
void NetConnection::stopProfile() { mImpl->profiling = false; }
bool NetConnection::profiling() const { return mImpl->profiling; }

uint64_t NetConnection::profiledBytes(uint32_t id) const {
    auto it = mImpl->bytes.find(id);
    // An id without traffic answers 0 and is not added to the map.
    return it == mImpl->bytes.end() ? 0 : it->second;
}

} // namespace engine
