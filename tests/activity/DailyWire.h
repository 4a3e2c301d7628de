#pragma once
#include <cstdint>

#include "activity/ActivityWire.h"
#include "support/client/SettleSent.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace activitytest {

// The activity wire, also counting what the client sent.
struct DailyWire : ActivityWire {
    // Everything the client sent so far has reached the server: a marker sent last arrived.
    void settle() { ASSERT_TRUE(settleSent(t, ++mMarkers)); }
    template <class Msg>
    size_t sent() {
        settle();
        return t.server().countOf<Msg>();
    }
    void unlock(int64_t functionId, bool open = true) { t.module<ModuleOpenManager>().setModuleOpen(functionId, open); }
};

} // namespace activitytest
