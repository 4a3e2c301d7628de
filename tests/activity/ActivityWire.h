/*
 * Runs a client against a fake game server over a local connection, so that tests can push packets
 * and read the client's state afterwards. SetUp connects, sets the server time and clears the log.
 * receive then sends a packet followed by a numbered echo and pumps both ends until the echo
 * arrives. The echo comes behind the packet on the same connection, so its arrival shows that the
 * packet was dealt with.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "TestProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "pt.pb.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"

namespace activitytest {

namespace P = ActivityProtocol;
constexpr int64_t kNow = 1767225600;

// Counts the server's markers the client has handled.
struct Marker : Lifetime {
    int32_t seen = 0;
    void on(const TestProtocol::SC_TEST_ECHO& m) { seen = m.num(); }
};

// A started client connected to the fake game server.
struct ActivityWire : ::testing::Test {
    ActivityWire() = default;
    // With resources of the test's own.
    explicit ActivityWire(FixtureOptions options) : t{std::move(options), Start::NoWindows} {}
    ClientFixture t{Start::NoWindows};
    Marker marker;
    int32_t mMarkers = 0;

    void SetUp() override {
        t.game().network().registerProto(TestProtocol::CS_TEST_ECHO::descriptor()->file());
        t.game().network().addMsgListener<&Marker::on>(&marker);
        t.game().network().connect("127.0.0.1", t.server().port());
        // Connecting needs frames to pass, so up to 600 are run; the assertion after the loop
        // stops the test if the server still has no client.
        for (int i = 0; i < 600 && t.server().accepted() != 1; ++i) {
            t.frames(1);
        }
        ASSERT_EQ(t.server().accepted(), 1);
        t.ctx().gameManager().setServerTime(kNow);
        t.advance(1.0);
        t.log().clear();
    }
    void pumpNet() {
        t.server().poll();
        t.game().network().poll(0);
    }
    // Sends the packet and returns once the client has handled it.
    template <class Msg>
    void receive(const Msg& msg) {
        t.server().send(msg);
        TestProtocol::SC_TEST_ECHO m;
        m.set_num(++mMarkers);
        t.server().send(m);
        // A failed assertion leaves receive only, not the test that called it.
        ASSERT_TRUE(pumpUntil([&] { return marker.seen == mMarkers; }, [&] { pumpNet(); }));
        t.frames(1);
    }
    // All pairs travel in one packet, so the client gets them together.
    void functionStates(const std::vector<std::pair<int32_t, int64_t>>& entries) {
        P::SC_ACTIVITY_STATE m;
        for (const auto& [key, value] : entries) {
            auto* e = m.add_state_list();
            e->set_key(key);
            e->set_value(value);
        }
        receive(m);
    }
};

} // namespace activitytest
