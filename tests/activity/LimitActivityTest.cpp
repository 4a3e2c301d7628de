#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "activity/ActivityWire.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/DailyManager.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "support/BusRecorder.h"

std::string busText(const BusRecorder&, const std::vector<int64_t>& ids) {
    std::string out = "[";
    for (int64_t id : ids) {
        out += (out.size() > 1 ? " " : "") + std::to_string(id);
    }
    return out + "]";
}

namespace {

using namespace activitytest;
namespace AC = ActivityConst;
using State = AC::LimitActivityState;

// kNow is midnight UTC; with the device at UTC+8 the clock reads 08:00 then.
constexpr int64_t kDeviceOffset = 8 * 3600;
constexpr int64_t kMidnight = kNow - kDeviceOffset;

struct Entry {
    int32_t id;
    State state;
    int64_t subState = AC::LimitSubState::None;
    int32_t info1 = 0;
};

struct Limits : ActivityWire {
    void SetUp() override {
        ActivityWire::SetUp();
        t.clock().setLocalOffset(kDeviceOffset);
        for (int64_t f : {1001, 1004, 1005, 1006, 1007}) {
            t.module<ModuleOpenManager>().setModuleOpen(f, true);
        }
    }
    LimitActivityManager& m() { return t.module<LimitActivityManager>(); }
    void at(int h, int min, int s = 0) { t.ctx().gameManager().setServerTime(kMidnight + h * 3600 + min * 60 + s); }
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
            s->set_time(kNow + 1800);
            s->set_sub_state(int32_t(e.subState));
            s->set_info1(e.info1);
        }
        receive(msg);
    }
};

TEST_F(Limits, TodaysActivitiesByStartTimeAndTheNextOneByTheClock) {
    struct Case {
        int h, min, s;
        int64_t next;
    };
    // 1001 opens at 12:00, 1007 at 19:30, 1006 at 20:00. An activity is next during its
    // opening minute; once none qualifies the last one found stays.
    const Case cases[] = {{12, 30, 0, 1007}, {20, 0, 40, 1006}, {20, 1, 0, 1006}, {23, 59, 59, 1006}};
    at(8, 0);
    today({1001, 1006, 1007});
    EXPECT_EQ(m().getOpenIdList().notCompleted, (std::vector<int64_t>{1001, 1007, 1006}));
    EXPECT_EQ(m().getNextActivityId(), 1001);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.min) + ":" + std::to_string(c.s));
        at(c.h, c.min, c.s);
        m().calNextActivityId();
        EXPECT_EQ(m().getNextActivityId(), c.next);
    }
    // A new list of today's activities starts the search over.
    at(23, 0);
    today({1001});
    EXPECT_EQ(m().getNextActivityId(), 0);
}

TEST_F(Limits, StatesSplitTodaysListAndAnnounceWhatRuns) {
    at(19, 40);
    today({1001, 1006, 1007});
    t.module<ModuleOpenManager>().setModuleOpen(1006, false);
    BusRecorder ear{m(), LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE};
    states({{1001, State::Over}, {1007, State::Star}, {1006, State::Star}});
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"UPDATE_ACTIVE_STATE [1007] [1001 1006]"}));
    const auto lists = m().getOpenIdList();
    EXPECT_EQ(lists.notCompleted, (std::vector<int64_t>{1007}));
    EXPECT_EQ(lists.completed, (std::vector<int64_t>{1001}));
    EXPECT_EQ(lists.locked, (std::vector<int64_t>{1006}));
    EXPECT_EQ(m().getStateById(1006), State::NotOpen);
    EXPECT_EQ(m().getStateById(1007), State::Star);
    EXPECT_EQ(m().getActivityFinishTime(1007), kNow + 1800);
    EXPECT_EQ(m().getActivityFinishTime(1002), t.ctx().gameManager().getClientTime());

    // An empty list drops the live records: a fresh record reads NotStar.
    states({});
    EXPECT_EQ(m().getStateById(1007), State::NotStar);
    EXPECT_EQ(m().getActivityFinishTime(1007), t.ctx().gameManager().getClientTime());
}

TEST_F(Limits, AnActivityOutsideTodaysPlanIsAppendedOnceAndAnIdWithoutARowIsSkipped) {
    at(12, 0);
    today({1001, 1006, 4242});
    EXPECT_EQ(m().getToDayIdList(), (std::vector<int64_t>{1001, 1006}));
    states({{1007, State::Star}, {4242, State::Star}});
    EXPECT_EQ(m().getToDayIdList(), (std::vector<int64_t>{1001, 1006, 1007}));
    EXPECT_EQ(m().getOpenIdList().notCompleted, (std::vector<int64_t>{1001, 1007, 1006}));
    EXPECT_EQ(m().getStateById(4242), State::NotOpen);
    EXPECT_FALSE(m().hasLimitVo(4242));
    // Told once only.
    EXPECT_TRUE(t.log().contains("4242"));
    t.log().clear();
    states({{4242, State::Star}});
    EXPECT_FALSE(t.log().contains("4242"));

    // After a reset an entry for an id already in today's list does not add it again.
    m().resetData();
    states({{1006, State::NotStar}});
    EXPECT_EQ(m().getToDayIdList(), (std::vector<int64_t>{1001, 1006, 1007}));
    const auto notCompleted = m().getOpenIdList().notCompleted;
    EXPECT_EQ(std::count(notCompleted.begin(), notCompleted.end(), 1006), 1);
    EXPECT_TRUE(m().hasLimitVo(1006));
}

} // namespace

namespace {

using namespace activitytest;
using State = ActivityConst::LimitActivityState;
namespace Sub = ActivityConst::LimitSubState;

struct RedPointCase {
    std::string what;
    std::vector<Entry> entries;
    bool redPoint;
    bool oneVsNSignedUp;
};

TEST_F(Limits, TheLimitedTabsRedPointCountsWhatThePlayerMayStillJoin) {
    const RedPointCase cases[] = {
        {"nothing runs", {{1001, State::Over}, {1006, State::NotStar}}, false, false},
        {"one runs", {{1001, State::Star}}, true, false},
        {"1vN signing up, not signed", {{1005, State::Star, Sub::SignUp, 0}}, true, false},
        {"1vN signed up", {{1005, State::Star, Sub::SignUp, 1}}, false, true},
        // 1vN's record keeps the last entry that named it.
        {"3v3 signed up, 1006 runs", {{1004, State::Star, Sub::SignUp, 1}, {1006, State::Star}}, true, true},
        {"1vN fighting, done flag", {{1005, State::Star, Sub::Fight, 1}}, true, false},
        {"a running locked activity", {{1002, State::Star}}, false, false},
        {"a running id without a row", {{4242, State::Star}}, false, false},
    };
    today({1001, 1002, 1004, 1005, 1006});
    for (const RedPointCase& c : cases) {
        SCOPED_TRACE(c.what);
        states(c.entries);
        EXPECT_EQ(t.module<DailyManager>().getRedPointByKey(2), c.redPoint);
        EXPECT_EQ(m().getIsSignUpedState(1005), c.oneVsNSignedUp);
        EXPECT_FALSE(m().getIsSignUpedState(1006));
    }
}

} // namespace
