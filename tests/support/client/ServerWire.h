#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "TestProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"

// A started client's link to the fake game server, for the tests of a feature's packets:
// `connect` once, then `receive` a server packet (it returns once the client handled it) and
// `sentOf` the packets the client sent (all of them have reached the server by then). Markers
// of the test protocol order the two ways.
class ServerWire : public Lifetime {
public:
    explicit ServerWire(ClientFixture& t) : mT(t) {}

    // Answers whether the server accepted the link.
    bool connect() {
        mT.game().network().registerProto(TestProtocol::CS_TEST_ECHO::descriptor()->file());
        mT.game().network().addMsgListener<&ServerWire::onMarker>(this);
        mT.game().network().connect("127.0.0.1", mT.server().port());
        for (int i = 0; i < 600 && mT.server().accepted() != 1; ++i) {
            mT.frames(1);
        }
        return mT.server().accepted() == 1;
    }
    // Sends the packet and returns once the client has handled it and run a frame.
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

private:
    void onMarker(const TestProtocol::SC_TEST_ECHO& m) { mSeen = m.num(); }
    void pumpNet() {
        mT.server().poll();
        mT.game().network().poll(0);
    }
    void settle() {
        TestProtocol::CS_TEST_ECHO out;
        out.set_num(++mMarkers);
        mT.game().network().sendMsg(out);
        ASSERT_TRUE(pumpUntil(
            [&] {
                auto last = mT.server().lastOf<TestProtocol::CS_TEST_ECHO>();
                return last && last->num() == mMarkers;
            },
            [&] { pumpNet(); }));
    }
    void arrived() {
        TestProtocol::SC_TEST_ECHO m;
        m.set_num(++mMarkers);
        mT.server().send(m);
        ASSERT_TRUE(pumpUntil([&] { return mSeen == mMarkers; }, [&] { pumpNet(); }));
        mT.frames(1);
    }

    ClientFixture& mT;
    int32_t mSeen = 0;
    int32_t mMarkers = 0;
};
