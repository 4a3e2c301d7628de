#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "support/CoreFixture.h"

namespace {

struct Sender : Lifetime {
    int fired = 0;
    std::vector<double> frames;
    void onTick() { ++fired; }
    void onFrame(double dt) { frames.push_back(dt); }
};

// A timer service of its own on the test client's clock, updated by hand.
struct TimerTest : ::testing::Test {
    CoreFixture app;
    Timer timer{app.ctx()};
    Sender s;

    // Moves the clock on and runs one update.
    void step(int64_t ms = 16) {
        app.clock().advanceMs(ms);
        timer.update(double(ms) / 1000.0);
    }
};

TEST_F(TimerTest, CountLimitsTheFirings) {
    struct Case {
        std::optional<int> count;
        int firings;
    };
    for (Case c : {Case{3, 3}, Case{std::nullopt, 10}, Case{1, 1}, Case{0, 1}, Case{-2, 1}}) {
        Sender one;
        timer.addTimer(1.0, &Sender::onTick, &one, c.count);
        for (int i = 0; i < 10; ++i) {
            step(1000);
        }
        EXPECT_EQ(one.fired, c.firings) << (c.count ? std::to_string(*c.count) : "none");
        timer.update(0); // clear what ran out
    }
    // The unlimited one went with its sender.
    EXPECT_EQ(timer.intervalTimerCount(), 0u);
}

TEST_F(TimerTest, AZeroDelayFiresAtTheNextUpdate) {
    timer.delayCallback(0, &Sender::onTick, &s);
    timer.update(0);
    EXPECT_EQ(s.fired, 1);
    step(5000);
    EXPECT_EQ(s.fired, 1);
    EXPECT_EQ(timer.intervalTimerCount(), 0u);
}

TEST_F(TimerTest, KilledTimersDoNotFire) {
    int64_t early = timer.addTimer(1.0, &Sender::onTick, &s);
    timer.killTimer(early);
    step(1000); // it would have been due in this update
    EXPECT_EQ(s.fired, 0);

    // Two timers due together, each killing the other: only the first to run fires.
    Sender a, b;
    int64_t ida = 0, idb = 0;
    ida = timer.addTimer(
        1.0,
        [&] {
            ++a.fired;
            timer.killTimer(idb);
        },
        &a);
    idb = timer.addTimer(
        1.0,
        [&] {
            ++b.fired;
            timer.killTimer(ida);
        },
        &b);
    step(1000);
    EXPECT_EQ(a.fired + b.fired, 1);
    step(1000);
    EXPECT_EQ(std::min(a.fired, b.fired), 0); // the killed one never ran
    timer.killTimer(ida);
    timer.killTimer(idb);

    // Null ids and unknown ids change nothing.
    int64_t live = timer.addTimer(1.0, &Sender::onTick, &s);
    for (int64_t id : {int64_t(0), int64_t(9999)}) {
        timer.killTimer(id);
    }
    step(1000);
    EXPECT_EQ(s.fired, 1);
    timer.killTimer(live);
    timer.update(0);
    EXPECT_EQ(timer.intervalTimerCount(), 0u);
}

// A handle owns its timer: the timer goes when the handle goes or takes another one, stays
// when the handle is moved, and a handle that outlives the service does nothing.
TEST_F(TimerTest, AHandleKillsItsTimerWhenItLetsGo) {
    {
        TimerHandle held(timer, timer.addTimer(1.0, &Sender::onTick, &s));
        TimerHandle frame(timer, timer.addFrameTimer(&Sender::onFrame, &s));
        EXPECT_NE(held.id(), 0);
    }
    step(1000);
    EXPECT_EQ(s.fired, 0);
    EXPECT_TRUE(s.frames.empty());
    EXPECT_EQ(timer.intervalTimerCount() + timer.frameTimerCount(), 0u);

    std::vector<TimerHandle> handles;
    handles.emplace_back(timer, timer.addTimer(1.0, &Sender::onTick, &s));
    handles.reserve(8);
    step(1000);
    EXPECT_EQ(s.fired, 1) << "moved with the vector's growth, the timer stays";

    Sender other;
    handles[0] = TimerHandle(timer, timer.addTimer(1.0, &Sender::onTick, &other));
    step(1000);
    EXPECT_EQ(s.fired, 1) << "the timer replaced is gone";
    EXPECT_EQ(other.fired, 1);
    handles[0].reset();
    EXPECT_FALSE(handles[0]);
    step(1000);
    EXPECT_EQ(other.fired, 1);
    EXPECT_EQ(timer.intervalTimerCount(), 0u);

    auto service = std::make_unique<Timer>(app.ctx());
    TimerHandle outlives(*service, service->addTimer(1.0, &Sender::onTick, &s));
    service.reset();
    outlives.reset();
    EXPECT_EQ(outlives.id(), 0);
}

TEST_F(TimerTest, ALateTimerCatchesUpOneFiringPerUpdateAndKeepsItsPhase) {
    timer.addTimer(1.0, &Sender::onTick, &s);
    step(1000);
    ASSERT_EQ(s.fired, 1);
    step(5000); // held up: five firings are owed
    for (int i = 0; i < 4; ++i) {
        step(10);
    }
    EXPECT_EQ(s.fired, 6);
    step(10);
    EXPECT_EQ(s.fired, 6);
    // The old phase: the next firing is at the seventh whole second, 950 ms on.
    step(949);
    EXPECT_EQ(s.fired, 6);
    step(1);
    EXPECT_EQ(s.fired, 7);
}

TEST_F(TimerTest, NextFrameCallsRunInTheSecondUpdateInTheirOrder) {
    std::vector<std::string> order;
    for (const char* name : {"a", "b", "c"}) {
        timer.delayToNextFrame([&order, name](double) { order.push_back(name); }, &s);
    }
    timer.update(0.016);
    EXPECT_TRUE(order.empty());
    timer.update(0.016);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));

    // Queued during update N: runs in update N+2. A frame timer it adds runs at once.
    order.clear();
    timer.delayToNextFrame(
        [&](double) {
            order.push_back("first");
            timer.delayToNextFrame([&](double) { order.push_back("again"); }, &s);
            timer.addFrameTimer([&](double) { order.push_back("frame"); }, &s);
        },
        &s);
    timer.update(0.016);
    timer.update(0.016);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "frame"}));
    timer.update(0.016);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "frame", "frame"}));
    timer.update(0.016);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "frame", "frame", "again", "frame"}));
}

TEST_F(TimerTest, IdsCountsAndFrames) {
    EXPECT_EQ(timer.getCurrentFrame(), 0u);
    int64_t d = timer.delayCallback(0.5, &Sender::onTick, &s);
    int64_t i = timer.addTimer(0.01, &Sender::onTick, &s);
    int64_t f = timer.addFrameTimer(&Sender::onFrame, &s);
    EXPECT_EQ((std::vector<int64_t>{d, i, f}), (std::vector<int64_t>{1, 2, 3}));
    timer.delayToNextFrame(&Sender::onFrame, &s);
    timer.delayToNextFrame(&Sender::onFrame, &s);
    step(16); // the frame timer, the 10 ms timer
    EXPECT_EQ(timer.getTimerCount(), 2u);
    step(500); // two next-frame calls, the frame timer, the 10 ms timer and the delay
    EXPECT_EQ(timer.getTimerCount(), 5u);
    EXPECT_EQ(timer.getCurrentFrame(), 2u);
    EXPECT_EQ(s.frames, (std::vector<double>{0.016, 0.5, 0.5, 0.5}));
    timer.killFrameTimer(f);
    timer.stopDelayCallback(i);
    step(16);
    EXPECT_EQ(timer.getTimerCount(), 0u);
    EXPECT_EQ(timer.frameTimerCount() + timer.intervalTimerCount(), 0u);
}

// Marks of interval timers alone leave every frame timer in place; frame timers marked among
// many go, and only they.
TEST_F(TimerTest, KillsAmongManyFrameTimersRemoveExactlyTheMarkedOnes) {
    std::vector<std::unique_ptr<Sender>> owners;
    std::vector<int64_t> ids;
    for (int i = 0; i < 5; ++i) {
        owners.push_back(std::make_unique<Sender>());
        ids.push_back(timer.addFrameTimer(&Sender::onFrame, owners.back().get()));
    }
    timer.killTimer(timer.delayCallback(10.0, &Sender::onTick, &s));
    step(16);
    EXPECT_EQ(timer.frameTimerCount(), 5u);
    EXPECT_EQ(timer.intervalTimerCount(), 0u);
    timer.killTimer(timer.addTimer(1.0, &Sender::onTick, &s));
    timer.killFrameTimer(ids[1]);
    timer.killFrameTimer(ids[3]);
    timer.killTimer(999); // names nothing
    step(16);
    step(16);
    EXPECT_EQ(timer.frameTimerCount(), 3u);
    std::vector<size_t> calls;
    for (const auto& o : owners) {
        calls.push_back(o->frames.size());
    }
    EXPECT_EQ(calls, (std::vector<size_t>{3, 1, 3, 1, 3}));
    EXPECT_EQ(s.fired, 0);
}

TEST_F(TimerTest, AFailingIntervalTimerHasAlreadyMovedOn) {
    int calls = 0;
    timer.addTimer(
        1.0,
        [&] {
            ++calls;
            error("tick failed");
        },
        &s, 2);
    timer.addFrameTimer(&Sender::onFrame, &s);
    step(16);
    size_t before = timer.getTimerCount();
    app.clock().advanceMs(1000);
    EXPECT_THROW(timer.update(0.016), ScriptError);
    EXPECT_EQ(timer.getCurrentFrame(), 2u);
    EXPECT_EQ(timer.getTimerCount(), before); // the failed update stored no count
    step(16);
    EXPECT_EQ(calls, 1); // not again in the next frame
    app.clock().advanceMs(1000);
    EXPECT_THROW(timer.update(0.016), ScriptError);
    EXPECT_EQ(calls, 2);
    step(2000);
    EXPECT_EQ(calls, 2); // its count ran out although both firings failed
    EXPECT_EQ(timer.intervalTimerCount(), 0u);
}

TEST_F(TimerTest, NextFrameCallsAfterAFailingOneRunInTheNextUpdate) {
    std::vector<std::string> order;
    timer.delayToNextFrame([&](double) { order.push_back("a"); }, &s);
    timer.delayToNextFrame([&](double) { error("b failed"); }, &s);
    timer.delayToNextFrame([&](double) { order.push_back("c"); }, &s);
    timer.delayToNextFrame([&](double) { order.push_back("d"); }, &s);
    timer.update(0);
    timer.delayToNextFrame([&](double) { order.push_back("later"); }, &s); // queued in update 1
    EXPECT_THROW(timer.update(0), ScriptError);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    timer.delayToNextFrame([&](double) { order.push_back("latest"); }, &s); // queued in update 2
    timer.update(0);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "d", "later"}));
    timer.update(0);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "d", "later", "latest"}));
}

TEST_F(TimerTest, MarksOfAFailedUpdateHoldUntilTheNextCompleteOne) {
    Sender other;
    int64_t frame = timer.addFrameTimer(&Sender::onFrame, &other);
    timer.addFrameTimer([&](double) { error("frame failed"); }, &s);
    timer.killTimer(frame);
    EXPECT_THROW(timer.update(0), ScriptError);
    EXPECT_EQ(timer.frameTimerCount(), 2u);
    EXPECT_TRUE(other.frames.empty());
    timer.killTimer(2);
    timer.update(0);
    EXPECT_TRUE(other.frames.empty());
    EXPECT_EQ(timer.frameTimerCount(), 0u);
}

TEST_F(TimerTest, ADestroyedOwnerIsNeverCalled) {
    auto gone = std::make_unique<Sender>();
    timer.addTimer(0.0, &Sender::onTick, gone.get());
    timer.addFrameTimer(&Sender::onFrame, gone.get());
    timer.delayToNextFrame(&Sender::onFrame, gone.get());
    gone.reset();
    step(16);
    step(16);
    EXPECT_EQ(timer.getTimerCount(), 0u);
    EXPECT_EQ(timer.intervalTimerCount() + timer.frameTimerCount() + timer.nextFrameCallCount(), 0u);
}

TEST_F(TimerTest, BudgetChecksNestAndAreMeasuredOnTheCostClock) {
    engine::ScriptedCostClock cost;
    timer.setCostClock(cost);
    // Off: nothing is measured.
    timer.beginFrameCheck();
    cost.advanceMs(100);
    EXPECT_FALSE(timer.endFrameCheck());

    timer.setBudgetCheck(true);
    struct Case {
        double frame;
        double ms;
        bool over;
    };
    for (Case c : {Case{30, 33, false}, Case{30, 34, true}, Case{120, 8, false}, Case{120, 9, true}}) {
        timer.beginFrameCheck(c.frame);
        cost.advanceMs(c.ms);
        EXPECT_EQ(timer.endFrameCheck(), c.over) << c.frame << " " << c.ms;
    }
    // Twelve nested checks: the two innermost are not measured.
    for (int i = 0; i < 12; ++i) {
        timer.beginFrameCheck(1000);
    }
    cost.advanceMs(5);
    std::vector<bool> over;
    for (int i = 0; i < 12; ++i) {
        over.push_back(timer.endFrameCheck());
    }
    EXPECT_EQ(over, (std::vector<bool>{false, false, true, true, true, true, true, true, true, true, true, true}));
    EXPECT_FALSE(timer.endFrameCheck()); // unbalanced: nothing open
}

TEST_F(TimerTest, SlowCallbacksAreReportedWithTheirTag) {
    engine::ScriptedCostClock cost;
    timer.setCostClock(cost);
    timer.setBudgetCheck(true);
    timer.addFrameTimer([&](double) { cost.advanceMs(40); }, &s);
    timer.addFrameTimer([&](double) { cost.advanceMs(20); }, &s, "quick");
    timer.delayToNextFrame([&](double) { cost.advanceMs(50); }, &s, "later");
    step(16);
    step(16);
    std::vector<std::string> errors = app.log().at(0);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "帧定时器性能警告:Sender"), 2);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "延迟定时器性能警告:later"), 1);
    EXPECT_FALSE(app.log().contains("quick"));
}

} // namespace
