/*
 * Tests how the client keeps track of the day's limited activities. today() delivers the plan,
 * states() the live records and at() sets the clock; from these the manager derives the sorted
 * lists, the next activity, the current one and the preview. The red point and the HUD's list are
 * read through DailyManager, which draws on the same state. A packet's round trip moves the clock,
 * so tests that depend on the exact second set the time again before they compute.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "activity/LimitWire.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/DailyManager.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "support/BusRecorder.h"

// Turns an id list in a recorded event into text such as "[1001 1006]", or "[]" for an empty one.
// The recorder is not read; as an argument it lets the function be found through the namespace of
// BusRecorder.
std::string busText(const BusRecorder&, const std::vector<int64_t>& ids) {
    std::string out = "[";
    for (int64_t id : ids) {
        // A length above 1 means that an id already follows the bracket, so the space goes between
        // ids and not before the first.
        out += (out.size() > 1 ? " " : "") + std::to_string(id);
    }
    return out + "]";
}

namespace {

using namespace activitytest;
namespace AC = ActivityConst;
using State = AC::LimitActivityState;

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
    // The order of the cases matters: at 20:01:00 and 23:59:59 nothing qualifies, and the expected
    // 1006 is the one left by the case at 20:00:40.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.min) + ":" + std::to_string(c.s));
        at(c.h, c.min, c.s);
        m().calNextActivityId();
        EXPECT_EQ(m().getNextActivityId(), c.next);
    }
    // A new list of today's activities starts the search over.
    at(23, 0);
    today({1001});
    // 1001 opened at 12:00, so at 23:00 nothing is next, and the 1006 found earlier must not
    // survive the new list.
    EXPECT_EQ(m().getNextActivityId(), 0);
}

TEST_F(Limits, StatesSplitTodaysListAndAnnounceWhatRuns) {
    at(19, 40);
    today({1001, 1006, 1007});
    // The client's lock outranks the server's word: 1006 is reported as running below, yet it
    // reads NotOpen and is listed as locked.
    t.module<ModuleOpenManager>().setModuleOpen(1006, false);
    // The recorder has to listen before the states arrive. In the line it catches, the first list
    // holds the running activity and the second the others, the ended 1001 and the locked 1006.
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
    // 1002 was given no state entry, so its finish time falls back to the present client time.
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
    // 1007 is missing from the plan and goes to the end of today's list. The not completed list is
    // sorted by opening time instead, so there 1007 at 19:30 comes before 1006 at 20:00.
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

// One state packet and what it must lead to; the last flag is about 1005, the 1vN contest.
struct RedPointCase {
    std::string what;
    std::vector<Entry> entries;
    bool redPoint;
    bool oneVsNSignedUp;
};

TEST_F(Limits, TheLimitedTabsRedPointCountsWhatThePlayerMayStillJoin) {
    // While signing up is open, a contest counts for the red point until the player has signed up.
    // In the fighting phase the same info value of 1 no longer means signed up, so the point is
    // back. In the 3v3 case the point comes from 1006, while the signed-up flag is left over from
    // the case before, so that order must be kept.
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

namespace {

using namespace activitytest;
using State = ActivityConst::LimitActivityState;
namespace Sub = ActivityConst::LimitSubState;

// Reduces the records to their ids, so that a comparison covers order as well as content. The
// entries must not be null.
std::vector<int64_t> ids(const std::vector<LimitVo*>& list) {
    std::vector<int64_t> out;
    for (const LimitVo* vo : list) {
        out.push_back(vo->getId());
    }
    return out;
}

TEST_F(Limits, TheHeaviestRunningActivityIsCurrentAndAContestGivesWay) {
    struct Case {
        std::string what;
        std::vector<Entry> entries;
        int64_t current;
        std::vector<int64_t> running;
    };
    // Weights: 1001 and 1006 5, 1007 3, 1004 and 1005 9.
    const Case cases[] = {
        {"nothing runs", {{1001, State::NotStar}}, 0, {}},
        {"weights 3 and 5", {{1007, State::Star}, {1001, State::Star}}, 1001, {1001, 1007}},
        {"1vN alone", {{1005, State::Star, Sub::SignUp}}, 1005, {1005}},
        {"1vN and the faction war", {{1005, State::Star, Sub::SignUp}, {1006, State::Star}}, 1006, {1005, 1006}},
        {"an ended activity leaves", {{1005, State::Over}, {1006, State::Star}}, 1006, {1006}},
        {"a locked running one is no entry", {{1002, State::Star}}, 0, {}},
    };
    at(8, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        today({1001, 1002, 1005, 1006, 1007});
        states(c.entries);
        EXPECT_EQ(m().getCurActivityId(), c.current);
        EXPECT_EQ(ids(m().getOpenIngVoList()), c.running);
    }
    // A reset empties the running list; the current id stays until the next computation.
    states({{1006, State::Star}});
    m().resetData();
    EXPECT_TRUE(m().getOpenIngVoList().empty());
    EXPECT_EQ(m().getCurActivityId(), 1006);
}

TEST_F(Limits, ThePreviewStartsOnlyInTheMinuteItsLeadTimeBeforeTheOpening) {
    struct Case {
        int h, min, s;
        int64_t preview;
        int64_t endsAt; // 0: no preview
    };
    // 1006 opens at 20:00 with a preview of 10 minutes.
    const Case cases[] = {{19, 49, 59, 0, 0}, {19, 50, 0, 1006, clock(20, 0)}, {19, 50, 59, 1006, clock(20, 0)},
                          {19, 51, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.min) + ":" + std::to_string(c.s));
        at(c.h, c.min, c.s);
        today({1006});
        m().getPrepareEndTime(); // an earlier case's preview ends by time
        // today() has moved the clock, and at 19:50:59 a single second more would miss the minute
        // in which the preview starts.
        at(c.h, c.min, c.s);
        m().calPerpareId();
        EXPECT_EQ(m().getPerpareId(), c.preview);
        // The value is the time left, not a point in time: 600 seconds at 19:50:00 and 541 at
        // 19:50:59.
        EXPECT_EQ(m().getPrepareEndTime(), c.endsAt == 0 ? 0 : c.endsAt - clock(c.h, c.min, c.s));
        // Ended, so that the next case starts without one.
        t.ctx().gameManager().setServerTime(clock(23, 0));
        // Asking for the time left is what drops a preview whose end has passed, so this call has
        // to come before the id is read.
        EXPECT_EQ(m().getPrepareEndTime(), 0);
        EXPECT_EQ(m().getPerpareId(), 0);
    }
}

TEST_F(Limits, TheSecondCountdownRunsForSignedUpContestsOnly) {
    struct Case {
        int h, min, s;
        int32_t info1;
        int64_t preview;
    };
    // 1005 opens at 20:30; its second countdown runs 20:25 to 20:29:59.
    const Case cases[] = {{20, 24, 59, 1, 0},  {20, 25, 0, 1, 1005}, {20, 27, 30, 1, 1005},
                          {20, 29, 59, 1, 1005}, {20, 30, 0, 1, 0},  {20, 27, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.min) + ":" + std::to_string(c.s) +
                     (c.info1 ? " signed up" : " not signed up"));
        at(c.h, c.min, c.s);
        today({1005});
        states({{1005, State::Star, Sub::SignUp, c.info1}});
        // The countdown belongs to the next activity, so the cases below mean something only if
        // that is 1005.
        ASSERT_EQ(m().getNextActivityId(), 1005);
        at(c.h, c.min, c.s); // the packet's round trip moved the clock
        m().calPerpareId();
        EXPECT_EQ(m().getPerpareId(), c.preview);
        if (c.preview != 0) {
            // Now plus five minutes, down to the minute.
            const int64_t end = clock(c.h, c.min + 5, 0);
            EXPECT_EQ(m().getPrepareEndTime(), end - clock(c.h, c.min, c.s));
            // A state entry of the activity ends its preview.
            states({{1005, State::Star, Sub::SignUp, c.info1}});
            EXPECT_EQ(m().getPerpareId(), 0);
        }
    }
}

TEST_F(Limits, ThePreviewListHoldsItsRowUnlessItRuns) {
    at(19, 50, 10);
    today({1001, 1006});
    m().calPerpareId();
    ASSERT_EQ(m().getPerpareId(), 1006);
    ASSERT_EQ(m().getPerpareList().size(), 1u);
    EXPECT_EQ(m().getPerpareList()[0]->getId(), 1006);
    // 1001 running leaves the preview in the list; 1006 itself running takes it out.
    states({{1001, State::Star}});
    EXPECT_EQ(m().getPerpareList().size(), 1u);
    states({{1001, State::Star}, {1006, State::Star}});
    EXPECT_EQ(m().getPerpareId(), 0) << "a state entry of the activity ends its preview";
    // Back in the preview's minute, 1006 is chosen again although it runs. The id is set, but the
    // preview list leaves it out, so the HUD's list does not show it twice.
    at(19, 50, 20);
    m().calPerpareId();
    ASSERT_EQ(m().getPerpareId(), 1006);
    EXPECT_TRUE(m().getPerpareList().empty());
    // The HUD's list holds the running activities once each, and no preview entry.
    const auto entries = t.module<DailyManager>().getEnterIconList();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->getId(), 1001);
    EXPECT_EQ(entries[1]->getId(), 1006);
}

} // namespace

namespace {

using namespace activitytest;
using State = ActivityConst::LimitActivityState;

TEST_F(Limits, TheHudListHoldsTheRunningThenThePreviewThenTheEncounters) {
    at(19, 50, 10);
    today({1001, 1006});
    states({{1001, State::Star}});
    auto& daily = t.module<DailyManager>();
    EXPECT_EQ(daily.getEnterIconList().size(), 1u) << "one running activity alone";
    // The state packet and its round trip moved the clock, so it is set again to stay within
    // 1006's preview minute.
    at(19, 50, 10);
    m().calPerpareId();
    ASSERT_EQ(m().getPerpareId(), 1006);
    const auto list = daily.getEnterIconList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->getId(), 1001);
    EXPECT_EQ(list[1]->getId(), 1006);
    // A preview entry carries the same tab type as the limited activities.
    EXPECT_EQ(list[1]->getType(), ActivityConst::TabType::LimitActivityTab.type);
    // The list is the HUD's own: a new state list leaves it as it was.
    states({});
    // The empty state list has dropped the manager's live records, so a list that shared them
    // could no longer read Star here.
    EXPECT_EQ(list[0]->getState(), int64_t(State::Star));
}

} // namespace
