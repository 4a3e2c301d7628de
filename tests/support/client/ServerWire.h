#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/common/Lifetime.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"

namespace TestProtocol {
class SC_TEST_ECHO;
}

// A client fixture's link to its fake game server, with the marker round trips that tell when
// everything sent or received so far has been handled: a marker the client sends last has
// reached the server, a marker the server sends last has been handled.
class ServerWire : public Lifetime {
public:
    explicit ServerWire(ClientFixture& t) : mT(t) {}

    // Registers the marker packets and connects; false when the server did not accept.
    bool connect();
    // Loopback rounds, the clocks left alone.
    void pumpNet();
    // Everything the client sent so far has reached the server.
    void settle();
    // Every packet the server sent so far has been handled, and one frame has run.
    void arrived();

    template <class Msg>
    void receive(const Msg& msg) {
        mT.server().send(msg);
        arrived();
    }
    // The packets of that kind the client sent so far, oldest first.
    template <class Msg>
    std::vector<Msg> sentOf() {
        settle();
        const uint32_t id = packetIdOf(Msg::descriptor());
        std::vector<Msg> out;
        for (const FakeGameServer::Frame& f : mT.server().received()) {
            if (f.id == id) {
                out.emplace_back().ParseFromString(f.body);
            }
        }
        return out;
    }
    template <class Msg>
    size_t sent() {
        return sentOf<Msg>().size();
    }
    // The ids of the packets in [first, last) the client sent, oldest first, from the n-th frame on.
    std::vector<uint32_t> sentIdsIn(uint32_t first, uint32_t last, size_t from = 0);
    // The frames the server has received so far: where a later `sentIdsIn` starts.
    size_t framesSoFar();

private:
    void onMarker(const TestProtocol::SC_TEST_ECHO& m);

    ClientFixture& mT;
    int32_t mSeen = 0;
    int32_t mMarkers = 0;
};
