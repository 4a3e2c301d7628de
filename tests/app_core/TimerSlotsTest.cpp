#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "support/CoreFixture.h"

namespace {

struct SlotOwner : Lifetime {};

// Timers whose storage is reused, that are behind their schedule, or that are added while
// their own kind is being run, on a timer service of its own updated by hand.
struct TimerSlotsTest : ::testing::Test {
    CoreFixture app;
    Timer timer{app.ctx()};
    SlotOwner o;

    void step(int64_t ms) {
        app.clock().advanceMs(ms);
        timer.update(double(ms) / 1000.0);
    }
};

TEST_F(TimerSlotsTest, AKilledTimersPlaceGoesToALaterOneWithoutItsSchedule) {
    std::vector<std::string> fired;
    int64_t early = timer.addTimer(
        1.0, [&] { fired.push_back("early"); }, &o);
    timer.killTimer(early);
    step(16); // removed at the end of this update
    timer.addTimer(
        5.0, [&] { fired.push_back("late"); }, &o);
    step(1000); // the killed one's time: nothing of it is left
    EXPECT_TRUE(fired.empty());
    step(4000);
    EXPECT_EQ(fired, (std::vector<std::string>{"late"}));
    EXPECT_EQ(timer.intervalTimerCount(), 1u);
}

TEST_F(TimerSlotsTest, AddedByACallbackADueTimerWaitsForTheNextUpdate) {
    std::vector<std::string> fired;
    timer.addTimer(
        1.0,
        [&] {
            fired.push_back("outer");
            timer.delayCallback(
                0, [&] { fired.push_back("inner"); }, &o);
        },
        &o, 1);
    step(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer"}));
    timer.update(0);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TimerSlotsTest, AFailingTimerBehindItsScheduleKeepsWhatItIsOwed) {
    int failing = 0, other = 0;
    timer.addTimer(
        1.0,
        [&] {
            ++failing;
            error("tick failed");
        },
        &o);
    timer.addTimer(
        1.0, [&] { ++other; }, &o); // due with it, visited after it
    app.clock().advanceMs(3000);    // three firings owed to each
    EXPECT_THROW(timer.update(0), ScriptError);
    EXPECT_EQ(failing, 1);
    EXPECT_EQ(other, 0);
    for (int owed = 2; owed <= 3; ++owed) {
        EXPECT_THROW(timer.update(0), ScriptError);
        EXPECT_EQ(failing, owed);
    }
    EXPECT_EQ(other, 2) << "the other one ran in each later update, ahead of the failing one";
}

TEST_F(TimerSlotsTest, FrameTimersAddedFromARunningOneFirstRunInTheNextUpdate) {
    std::vector<int> ran;
    // A callback with a large capture and one with a small one, each adding many frame
    // timers and then using its own state again.
    std::array<int, 16> big{};
    big[15] = 7;
    int added = 0;
    timer.addFrameTimer(
        [&, big](double) {
            for (int i = 0; i < 100; ++i) {
                timer.addFrameTimer([&ran, i](double) { ran.push_back(i); }, &o);
            }
            added += big[15];
        },
        &o);
    timer.addFrameTimer(
        [&](double) {
            for (int i = 0; i < 100; ++i) {
                timer.addFrameTimer([&ran](double) { ran.push_back(-1); }, &o);
            }
            ++added;
        },
        &o);
    timer.update(0.016);
    EXPECT_EQ(added, 8);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(timer.frameTimerCount(), 202u);
    timer.update(0.016);
    EXPECT_EQ(ran.size(), 200u);
    EXPECT_EQ(ran.front(), 0);
    EXPECT_EQ(ran[99], 99);
    EXPECT_EQ(ran.back(), -1);
}

} // namespace
