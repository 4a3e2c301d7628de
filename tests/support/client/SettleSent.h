#pragma once
#include <cstdint>

#include "TestProtocol.pb.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"

// Everything the client sent so far has reached the fake server: the client sends the marker
// last and the server has it. The caller's wire registered the test protocol.
inline bool settleSent(ClientFixture& t, int32_t marker) {
    TestProtocol::CS_TEST_ECHO out;
    out.set_num(marker);
    t.game().network().sendMsg(out);
    return pumpUntil(
        [&] {
            auto last = t.server().lastOf<TestProtocol::CS_TEST_ECHO>();
            return last && last->num() == marker;
        },
        [&] {
            t.server().poll();
            t.game().network().poll(0);
        });
}
