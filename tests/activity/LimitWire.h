/*
 * Gives the activity tests a fixture that speaks for the server: it builds the two activity
 * messages from short lists, passes them to receive() and sets the server clock by local time of
 * day. SetUp() must run before the helpers, since it sets the device offset that makes those times
 * come out right.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "activity/ActivityWire.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace activitytest {

namespace AC = ActivityConst;

// kNow is midnight UTC; with the device at UTC+8 the clock reads 08:00 then.
constexpr int64_t kDeviceOffset = 8 * 3600;
// kNow is 08:00 on the device, so eight hours earlier is the local midnight from which clock()
// counts.
constexpr int64_t kMidnight = kNow - kDeviceOffset;

// One activity in a state list. The defaults describe an entry with no stage, no sign-up and no
// counts, so a test names only what it is about.
struct Entry {
    int32_t id;
    AC::LimitActivityState state;
    int64_t subState = AC::LimitSubState::None;
    int32_t info1 = 0;
    std::optional<int32_t> cur = std::nullopt;
    std::optional<int32_t> max = std::nullopt;
};

// The shipped activity rows, every function of them open but 1002's.
struct Limits : ActivityWire {
    void SetUp() override {
        ActivityWire::SetUp();
        t.clock().setLocalOffset(kDeviceOffset);
        for (int64_t f : {1001, 1004, 1005, 1006, 1007}) {
            t.module<ModuleOpenManager>().setModuleOpen(f, true);
        }
    }
    LimitActivityManager& m() { return t.module<LimitActivityManager>(); }
    // Local time of day as a timestamp: clock(19, 25, 10) is kMidnight + 69910, and clock(8, 0) is
    // kNow itself.
    static int64_t clock(int h, int min, int s = 0) { return kMidnight + h * 3600 + min * 60 + s; }
    void at(int h, int min, int s = 0) { t.ctx().gameManager().setServerTime(clock(h, min, s)); }
    void today(const std::vector<int32_t>& ids) {
        P::SC_ACTIVITY_TODAY_OPEN msg;
        for (int32_t id : ids) {
            msg.add_id_list(id);
        }
        receive(msg);
    }
    void states(const std::vector<Entry>& entries) {
        P::SC_ACTIVITY_OPEN_STATE msg;
        for (const Entry& e : entries) {
            auto* s = msg.add_state_list();
            s->set_id(e.id);
            s->set_state(int32_t(e.state));
            // A fixed time, 08:30 on the device, which does not move with at().
            s->set_time(kNow + 1800);
            s->set_sub_state(int32_t(e.subState));
            s->set_info1(e.info1);
            // Left unset if the entry has no count, because a record keeps its old count then but
            // stores a 0 that was sent.
            if (e.cur) {
                s->set_cur_count(*e.cur);
            }
            if (e.max) {
                s->set_max_count(*e.max);
            }
        }
        receive(msg);
    }
};

} // namespace activitytest
