/*
 * Plays the server side of the daily targets for tests: plain structs are turned into protocol
 * messages, which receive() hands to the client, and the result is read back through daily(). In
 * the other direction, sent() counts the client's messages, but first waits until a numbered
 * marker has arrived, so that messages still on their way are counted too.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "activity/ActivityWire.h"
#include "support/client/SettleSent.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace activitytest {

// The activity wire, also counting what the client sent.
struct DailyWire : ActivityWire {
    using ActivityWire::ActivityWire;
    // Everything the client sent so far has reached the server: a marker sent last arrived.
    void settle() { ASSERT_TRUE(settleSent(t, ++mMarkers)); }
    template <class Msg>
    size_t sent() {
        // The ASSERT_TRUE inside settle() returns from settle() alone. If the marker does not
        // arrive, the test is marked failed but the count below is still taken and returned.
        settle();
        return t.server().countOf<Msg>();
    }
    void unlock(int64_t functionId, bool open = true) { t.module<ModuleOpenManager>().setModuleOpen(functionId, open); }
};

struct Target {
    int32_t id;
    int32_t times;
    std::optional<int32_t> free;
};

// The daily targets' packets.
struct DailyDo : DailyWire {
    using DailyWire::DailyWire;
    DailyDoManager& daily() { return t.module<DailyDoManager>(); }
    static void fill(ActivityProtocol::pt_daily_target& out, const Target& in) {
        out.set_id(in.id);
        out.set_times(in.times);
        // An empty free leaves the field unset, while a free of 0 is written as 0.
        if (in.free) {
            out.set_free_times(*in.free);
        }
    }
    void info(const std::vector<Target>& targets, const std::vector<int32_t>& claimed, int32_t dailyScore,
              int32_t zs = 0, int32_t leftScore = 0) {
        ActivityProtocol::SC_DAILY_TARGET_INFO m;
        for (const Target& tg : targets) {
            fill(*m.add_target_list(), tg);
        }
        for (int32_t id : claimed) {
            m.add_target_award_list(id);
        }
        m.set_daily_score(dailyScore);
        // These limits and the level and VIP figures are the same in each info packet; a test
        // varies just the arguments.
        m.set_limit_score(5);
        m.set_max_socre(300);
        m.set_next_lv(50);
        m.set_lv_score(20);
        m.set_next_vip(3);
        m.set_vip_score(10);
        m.set_left_score(leftScore);
        m.set_zs(zs);
        receive(m);
    }
    void update(const Target& tg, int32_t dailyScore, int32_t leftScore = 0) {
        ActivityProtocol::SC_DAILY_TARGET_UPDATE m;
        fill(*m.mutable_target(), tg);
        m.set_daily_score(dailyScore);
        m.set_left_score(leftScore);
        receive(m);
    }
};

} // namespace activitytest
