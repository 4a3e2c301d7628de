/*
 * Drives the client and its fake server through loopback rounds until a numbered echo marker shows
 * that the earlier traffic has been handled. Both directions draw their numbers from one counter,
 * so a marker seen before cannot satisfy a later wait. Connecting comes first, because it
 * registers the marker packets and their listener.
 */
#include "support/client/ServerWire.h"

#include "TestProtocol.pb.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "support/client/SettleSent.h"

bool ServerWire::connect() {
    mT.game().network().registerProto(TestProtocol::CS_TEST_ECHO::descriptor()->file());
    mT.game().network().addMsgListener<&ServerWire::onMarker>(this);
    mT.game().network().connect("127.0.0.1", mT.server().port());
    for (int i = 0; i < 600 && mT.server().accepted() != 1; ++i) {
        mT.frames(1);
    }
    return mT.server().accepted() == 1;
}

void ServerWire::pumpNet() {
    mT.server().poll();
    mT.game().network().poll(0);
}

void ServerWire::settle() { ASSERT_TRUE(settleSent(mT, ++mMarkers)); }

void ServerWire::arrived() {
    TestProtocol::SC_TEST_ECHO m;
    m.set_num(++mMarkers);
    mT.server().send(m);
    ASSERT_TRUE(pumpUntil([&] { return mSeen == mMarkers; }, [&] { pumpNet(); }));
    mT.frames(1);
}

std::vector<uint32_t> ServerWire::sentIdsIn(uint32_t first, uint32_t last, size_t from) {
    settle();
    std::vector<uint32_t> ids;
    const auto& frames = mT.server().received();
    for (size_t i = from; i < frames.size(); ++i) {
        if (frames[i].id >= first && frames[i].id < last) {
            ids.push_back(frames[i].id);
        }
    }
    return ids;
}

// The settling marker is itself a received frame, so the count includes it and a later scan starts
// behind it.
size_t ServerWire::framesSoFar() {
    settle();
    return mT.server().received().size();
}

void ServerWire::onMarker(const TestProtocol::SC_TEST_ECHO& m) { mSeen = m.num(); }
