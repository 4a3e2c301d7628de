/*
 * Serves one client at a time over loopback TCP without a thread of its own: asio's handlers run
 * only inside poll(). Incoming bytes go through the frame decoder; heartbeats are answered on the
 * spot and other frames are kept for received(). Outgoing bytes wait in a queue that is written
 * one buffer at a time, and a normal close waits for that queue to empty. Dropping a client raises
 * a generation number, by which handlers of the old connection know to do nothing.
 * LoopbackListener accepts sockets for callers that want many clients, each then given to adopt().
 */
#include "loopback/FakeGameServer.h"

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <deque>
#include <thread>

#include "SysProtocol.pb.h"
#include "engine/app/Clock.h"
#include "engine/net/FrameCodec.h"
#include "options.pb.h"

// Reads the packet id from the message's own options; 0 means that it has none.
uint32_t packetIdOf(const google::protobuf::Descriptor* d) {
    const google::protobuf::MessageOptions& o = d->options();
    return o.HasExtension(packet::packet_id) ? o.GetExtension(packet::packet_id) : 0;
}

using asio::ip::tcp;

namespace {
// The address option must be set before bind; on POSIX systems it lets a restarted server take its
// port again while old connections linger. These calls throw on failure, and the constructors pass
// that on.
void listenOnLoopback(tcp::acceptor& acceptor, uint16_t port) {
    acceptor.open(tcp::v4());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    acceptor.listen();
}
} // namespace

// The state behind one server, in two forms: listening, where each new client replaces the last,
// or holding one adopted socket, where the acceptor is never opened.
struct FakeGameServer::Impl {
    Impl(engine::Clock* c, uint16_t port) : clock(c) {
        listenOnLoopback(acceptor, port);
        accept();
    }
    // One connection, accepted elsewhere.
    Impl(engine::Clock* c, int fd) : clock(c) {
        // The socket takes over `fd` and closes it when the client is dropped.
        client = std::make_unique<tcp::socket>(io, tcp::v4(), fd);
        ++acceptedCount;
        read();
    }

    ~Impl() {
        // The error_code overloads keep the destructor from throwing.
        asio::error_code ec;
        acceptor.close(ec);
        if (client) {
            client->close(ec);
        }
    }

    engine::Clock* clock;
    // Declared ahead of the acceptor and the client, which use it and must be destroyed first.
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    std::unique_ptr<tcp::socket> client;
    // The connection's generation. Each handler remembers the value it was started under and gives
    // up if it has changed since.
    uint64_t gen = 0;
    int acceptedCount = 0;
    // While set, nothing new is sent, ping replies included; reading and counting go on.
    bool silent = false;
    bool closedByClient = false;
    bool closeWhenFlushed = false;
    std::array<char, 65536> readBuf{};
    engine::FrameDecoder decoder;
    std::deque<std::shared_ptr<std::string>> out;
    bool writing = false;
    std::vector<Frame> frames;
    int heartbeatCount = 0;

    void accept() {
        acceptor.async_accept([this](const asio::error_code& ec, tcp::socket s) {
            // Any error, such as the abort when the acceptor closes, ends the accepting, since no
            // new accept is started.
            if (ec) {
                return;
            }
            dropClient();
            client = std::make_unique<tcp::socket>(std::move(s));
            ++acceptedCount;
            closedByClient = false;
            read();
            accept();
        });
    }

    void dropClient() {
        // Closing the socket makes its pending handlers run later with an error. Without the new
        // generation, the old read would then mark the client as having closed and drop its
        // successor.
        ++gen;
        asio::error_code ec;
        if (client) {
            client->close(ec);
        }
        client.reset();
        // Half a frame from the old client must not run into the first bytes of the next. `frames`
        // and the counters are kept, so received() still shows what a departed client sent.
        decoder.reset();
        out.clear();
        writing = false;
        closeWhenFlushed = false;
    }

    // A normal close: the client reads everything sent, then the end of the stream.
    void finishClose() {
        asio::error_code ec;
        client->shutdown(tcp::socket::shutdown_send, ec);
        dropClient();
    }

    void read() {
        uint64_t g = gen;
        client->async_read_some(asio::buffer(readBuf), [this, g](const asio::error_code& ec, size_t n) {
            if (g != gen) {
                return;
            }
            decoder.append(readBuf.data(), n);
            engine::FrameDecoder::Frame f;
            // One read may bring several frames or only part of one; the loop takes the complete
            // ones and the rest waits in the decoder.
            while (decoder.next(f) == engine::FrameDecoder::Status::Ready) {
                if (f.id == engine::frame::kHeartbeatId) {
                    ++heartbeatCount;
                    if (!silent) {
                        SysProtocol::SC_SYS_PING ping;
                        ping.set_time(clock ? clock->epochSeconds() : 0);
                        std::string bytes;
                        engine::appendFrame(bytes, packetIdOf(ping.GetDescriptor()), ping);
                        write(std::move(bytes));
                    }
                } else {
                    frames.push_back({f.id, std::string(f.body, f.size)});
                }
            }
            // A plain end of stream arrives here as an error too. A close made by this side does
            // not, because the generation has changed by then, so closedByClient stays false for
            // it.
            if (ec) {
                closedByClient = true;
                dropClient();
                return;
            }
            read();
        });
    }

    void write(std::string bytes) {
        if (!client) {
            return;
        }
        out.push_back(std::make_shared<std::string>(std::move(bytes)));
        flush();
    }

    // Starts the next write unless one is under way, as overlapping writes could mix their bytes.
    // With A and B queued, A is written, its handler removes it and calls back here, and B
    // follows; once the queue is empty, a requested close is carried out.
    void flush() {
        if (writing || !client) {
            return;
        }
        if (out.empty()) {
            if (closeWhenFlushed) {
                finishClose();
            }
            return;
        }
        writing = true;
        std::shared_ptr<std::string> buf = out.front();
        uint64_t g = gen;
        // The handler holds `buf` so that the bytes outlive the write even if dropClient clears
        // the queue meanwhile.
        asio::async_write(*client, asio::buffer(*buf), [this, g, buf](const asio::error_code& ec, size_t) {
            if (g != gen) {
                return;
            }
            writing = false;
            out.pop_front();
            if (!ec) {
                flush();
            }
        });
    }
};

FakeGameServer::FakeGameServer(engine::Clock* clock, uint16_t port) : mImpl(std::make_unique<Impl>(clock, port)) {}
FakeGameServer::FakeGameServer(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}
FakeGameServer::~FakeGameServer() = default;

std::unique_ptr<FakeGameServer> FakeGameServer::adopt(int fd, engine::Clock* clock) {
    return std::unique_ptr<FakeGameServer>(new FakeGameServer(std::make_unique<Impl>(clock, fd)));
}

uint16_t FakeGameServer::port() const {
    // An adopted connection has no open acceptor and reports 0.
    return mImpl->acceptor.is_open() ? mImpl->acceptor.local_endpoint().port() : 0;
}

// Runs the handlers that are ready now and returns without waiting.
void FakeGameServer::poll() { mImpl->io.poll(); }
bool FakeGameServer::hasClient() const { return mImpl->client != nullptr; }
int FakeGameServer::accepted() const { return mImpl->acceptedCount; }

void FakeGameServer::send(const google::protobuf::Message& msg) {
    std::string bytes;
    engine::appendFrame(bytes, packetIdOf(msg.GetDescriptor()), msg);
    sendRaw(bytes);
}

void FakeGameServer::sendFrame(uint32_t id, std::string_view body) {
    std::string bytes;
    engine::appendFrame(bytes, id, body);
    sendRaw(bytes);
}

void FakeGameServer::sendRaw(std::string_view bytes) {
    if (!mImpl->silent) {
        mImpl->write(std::string(bytes));
    }
}

void FakeGameServer::setSilent(bool silent) { mImpl->silent = silent; }

void FakeGameServer::closeClient() {
    if (!mImpl->client) {
        return;
    }
    // With nothing queued the close happens within this call; otherwise the handler of the last
    // write carries it out.
    mImpl->closeWhenFlushed = true;
    mImpl->flush();
}

void FakeGameServer::resetClient() {
    if (!mImpl->client) {
        return;
    }
    asio::error_code ec;
    // A linger time of 0 makes the close send a reset and discard unsent data, so the client sees
    // a broken link and not an orderly end.
    mImpl->client->set_option(asio::socket_base::linger(true, 0), ec);
    mImpl->dropClient();
}

const std::vector<FakeGameServer::Frame>& FakeGameServer::received() const { return mImpl->frames; }
void FakeGameServer::dropReceived(size_t count) {
    std::vector<Frame>& frames = mImpl->frames;
    // The count is capped at what is there: 5 asked of 3 frames removes 3.
    frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(std::min(count, frames.size())));
}
int FakeGameServer::heartbeats() const { return mImpl->heartbeatCount; }
bool FakeGameServer::clientClosed() const { return mImpl->closedByClient; }

struct LoopbackListener::Impl {
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
};

LoopbackListener::LoopbackListener(uint16_t port) : mImpl(std::make_unique<Impl>()) {
    listenOnLoopback(mImpl->acceptor, port);
    // Makes accept return an error when nobody is waiting, which is how acceptPending ends its
    // loop.
    mImpl->acceptor.non_blocking(true);
}

LoopbackListener::~LoopbackListener() = default;

uint16_t LoopbackListener::port() const { return mImpl->acceptor.local_endpoint().port(); }

std::vector<int> LoopbackListener::acceptPending() {
    std::vector<int> out;
    for (;;) {
        asio::error_code ec;
        tcp::socket s = mImpl->acceptor.accept(ec);
        if (ec) {
            // Would block: nothing more has arrived; another error leaves the rest for later.
            return out;
        }
        // release() gives up the descriptor without closing it, so the caller must close it or
        // pass it to an owner.
        out.push_back(s.release());
    }
}

// Tests `done` before each step and once more after the last: with 3 rounds, up to four tests and
// three steps. With 0 rounds it only tests.
bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& step, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        if (done()) {
            return true;
        }
        step();
        // Lets another process or asio's resolver thread run; never waits for time.
        std::this_thread::yield();
    }
    return done();
}
