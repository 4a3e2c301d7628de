#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Descriptor;
class Message;
} // namespace google::protobuf
namespace engine {
class Clock;
}

// The packet id option of a message type; 0 when it has none.
uint32_t packetIdOf(const google::protobuf::Descriptor* d);

// A game server on loopback for tests and the development server: it speaks the framing, answers the heartbeat with
// SC_SYS_PING, and can send any packet, go silent, close, reset or send garbage. It runs no
// threads: the test pumps it with `poll` between the client's frames.
class FakeGameServer {
public:
    struct Frame {
        uint32_t id;
        std::string body;
    };

    // The clock gives the time of the ping answers; without one they carry 0. Port 0 lets the
    // system choose one; a port in use throws.
    explicit FakeGameServer(engine::Clock* clock = nullptr, uint16_t port = 0);
    // A server of the one connection accepted elsewhere (see LoopbackListener): it takes the
    // descriptor over and listens on no port of its own.
    static std::unique_ptr<FakeGameServer> adopt(int fd, engine::Clock* clock = nullptr);
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    // The port it listens on, chosen by the system on 127.0.0.1; 0 for an adopted connection.
    uint16_t port() const;

    // Accepts, reads and answers what has arrived; never waits.
    void poll();
    bool hasClient() const;
    // How many connections were accepted so far.
    int accepted() const;

    // The packet's id comes from its template.
    void send(const google::protobuf::Message& msg);
    void sendFrame(uint32_t id, std::string_view body);
    void sendRaw(std::string_view bytes);
    // A silent server answers nothing and sends nothing.
    void setSilent(bool silent);
    // Ends the client's connection with a normal close, or with a reset.
    void closeClient();
    void resetClient();

    // Every packet frame received, heartbeats left out, in order.
    const std::vector<Frame>& received() const;
    // Lets go of the first `count` received frames (all of them when there are fewer), for a
    // long run whose reader has handled them and that would otherwise keep every packet.
    void dropReceived(size_t count);
    int heartbeats() const;
    // Whether the client's side has closed its connection.
    bool clientClosed() const;

    // The last received packet of the type, decoded.
    template <class Msg>
    std::optional<Msg> lastOf() const {
        const std::vector<Frame>& all = received();
        uint32_t id = packetIdOf(Msg::descriptor());
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (it->id == id) {
                Msg m;
                if (m.ParseFromString(it->body)) {
                    return m;
                }
            }
        }
        return std::nullopt;
    }
    // How many packets of the type were received.
    template <class Msg>
    size_t countOf() const {
        const uint32_t id = packetIdOf(Msg::descriptor());
        size_t n = 0;
        for (const Frame& f : received()) {
            n += f.id == id;
        }
        return n;
    }

private:
    struct Impl;
    explicit FakeGameServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> mImpl;
};

// A listening socket on 127.0.0.1 that hands out what it accepts, for a server of several
// clients side by side, each served by a FakeGameServer of its own.
class LoopbackListener {
public:
    // Port 0 lets the system choose one; a port in use throws.
    explicit LoopbackListener(uint16_t port = 0);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    uint16_t port() const;
    // The connections that arrived since the last call, as descriptors the caller then owns;
    // never waits.
    std::vector<int> acceptPending();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

// Runs `step` until `done` holds, at most `rounds` times; answers whether it held. Loopback
// I/O needs a few rounds of real socket polls, never a sleep.
bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& step, int rounds = 200000);
