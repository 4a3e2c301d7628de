/*
 * Drives the application's frame loop on a hand-moved clock, so time passes when a test or a
 * frame's own wait advances it and the results are exact. The frame tests build a Driver, set
 * limits or schedule tasks, run frames, then read the clock, the recorded steps or the scheduler.
 * Calling a hook by name is checked at the end without a Driver.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/App.h"
#include "engine/app/Clock.h"
#include "engine/app/Hooks.h"

namespace {
struct Driver {
    engine::ManualClock clock;
    // Built from clock, so it must stay declared after it: members are initialised in declaration
    // order.
    engine::App app{clock};
    std::vector<double> steps;
    Driver() {
        // Captures this, so a Driver must stay where it was built while frames run.
        app.setBeginFrameCallback([this](double dt) { steps.push_back(dt); });
    }
};
} // namespace

TEST(App, LastTimeStepIsZeroBeforeTheFirstFrame) {
    Driver d;
    EXPECT_EQ(d.app.getLastTimeStep(), 0);
    d.app.runFrame();
    EXPECT_GT(d.app.getLastTimeStep(), 0);
}

TEST(App, MaxFrameRatePacesFramesByTheClock) {
    Driver d;
    d.app.setMaxFPS(40);
    d.app.runFrame();
    // Taken after the first frame, so exactly two paced frames are measured: 2 x 25,000 = 50,000
    // microseconds.
    int64_t t0 = d.clock.uptimeMicros();
    d.app.runFrame();
    d.app.runFrame();
    // Each frame ends 25 ms after it began, so frames come every 25 ms.
    EXPECT_EQ(d.clock.uptimeMicros() - t0, 50000);
    EXPECT_NEAR(d.steps.back(), 0.025, 1e-9);
}

TEST(App, MinimumFrameRateCapsTheStepPassedOn) {
    Driver d;
    d.app.setMinFPS(1);
    d.app.runFrame();
    d.clock.advanceMs(5000); // a long stall
    d.app.runFrame();
    // The floor of 1 frame per second caps the step at 1/1 = 1 s, though more than 5 s went by.
    EXPECT_DOUBLE_EQ(d.steps.back(), 1.0);
}

TEST(App, CpuRestSleepsAtLeastThatLongEveryFrame) {
    Driver d;
    d.app.setMaxFPS(20);
    d.app.setMinCpuRestMs(2);
    // Replaces the Driver's recording callback. At 20 FPS a frame has 50 ms, so 60 ms of work
    // leaves nothing to wait for but the 2 ms rest.
    d.app.setBeginFrameCallback([&](double) { d.clock.advanceMs(60); }); // a slow frame
    d.app.runFrame();
    int64_t slept = d.clock.sleptMicros();
    d.app.runFrame();
    EXPECT_EQ(d.clock.sleptMicros() - slept, 2000);
}

TEST(App, SchedulerRunsDueTasksAtMostOncePerFrameAndClears) {
    Driver d;
    d.app.setMaxFPS(10); // 100 ms frames
    int a = 0, b = 0;
    d.app.scheduler().schedule(
        "a", 0.0, [&] { ++a; }, d.clock.uptimeMicros());
    d.app.scheduler().schedule(
        "b", 0.25, [&] { ++b; }, d.clock.uptimeMicros());
    for (int i = 0; i < 5; ++i) {
        d.app.runFrame();
    }
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 1); // due at 250 ms, run at 300; next due at 550
    d.app.scheduler().clear();
    d.app.runFrame();
    EXPECT_EQ(a, 5);
    EXPECT_EQ(d.app.scheduler().size(), 0u);
}

TEST(App, TaskMayUnscheduleAnotherDuringTheTick) {
    Driver d;
    int second = 0;
    int64_t now = d.clock.uptimeMicros();
    d.app.scheduler().schedule(
        "a", 0, [&] { d.app.scheduler().unschedule("b"); }, now);
    d.app.scheduler().schedule(
        "b", 0, [&] { ++second; }, now);
    d.app.runFrame();
    // Holds only if "a" runs before "b" and the tick passes over a task removed after the tick
    // began.
    EXPECT_EQ(second, 0);
}

TEST(App, RestartIsAFlagTheClientActsOn) {
    Driver d;
    EXPECT_FALSE(d.app.restartRequested());
    d.app.restart();
    EXPECT_TRUE(d.app.restartRequested());
    d.app.clearRestart();
    EXPECT_FALSE(d.app.restartRequested());
}

TEST(App, EngineCompileTimeIsARealStamp) {
    std::string t = engine::App::getEngineCompileTime();
    EXPECT_NE(t, "unknown");
    EXPECT_EQ(t.size(), std::string("Dec 26 2026 10:34:48").size());
}

TEST(Hooks, CallsByNameAndAnswersWhetherOneExists) {
    engine::Hooks hooks;
    double got = 0;
    hooks.set("gameOrientationChanged", [&](const engine::HookArgs& a) { got = std::get<double>(a.at(1)); });
    EXPECT_TRUE(hooks.call("gameOrientationChanged", {10.0, 44.0}));
    EXPECT_EQ(got, 44.0);
    EXPECT_FALSE(hooks.call("nothing"));
}
