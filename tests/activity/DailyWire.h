#pragma once
#include <cstdint>

#include "activity/ActivityWire.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace activitytest {

// The activity wire, also counting what the client sent.
struct DailyWire : ActivityWire {
    int32_t mSent = 0;
    // Everything the client sent so far has reached the server.
    void settle() {
        TestProtocol::CS_TEST_ECHO out;
        out.set_num(++mSent);
        t.game().network().sendMsg(out);
        ASSERT_TRUE(pumpUntil(
            [&] {
                auto last = t.server().lastOf<TestProtocol::CS_TEST_ECHO>();
                return last && last->num() == mSent;
            },
            [&] { pumpNet(); }));
    }
    template <class Msg>
    size_t sent() {
        settle();
        const uint32_t id = packetIdOf(Msg::descriptor());
        size_t n = 0;
        for (const FakeGameServer::Frame& f : t.server().received()) {
            n += f.id == id;
        }
        return n;
    }
    void unlock(int64_t functionId, bool open = true) { t.module<ModuleOpenManager>().setModuleOpen(functionId, open); }
};

} // namespace activitytest
