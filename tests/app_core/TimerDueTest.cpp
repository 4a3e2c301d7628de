#include <gtest/gtest.h>

#include <cmath>

#include "core/global/Game.h"
#include "core/common/Lifetime.h"
#include "core/common/Timer.h"
#include "support/client/ClientFixture.h"

namespace {

struct Fired : Lifetime {
    int count = 0;
    void fire() { ++count; }
};

// A delay started at an uptime whose milliseconds do not add up exactly as reals (start + 15 s
// computed in milliseconds lands a hair above the uptime 15 s later) still fires in the frame
// that reaches its due time.
TEST(TimerDue, ADelayFiresInTheFrameThatReachesItsDueTimeWhateverTheRounding) {
    int late = 0;
    for (int64_t start : {1158380, 1380112, 1657277, 2203688, 2306635}) {
        ASSERT_GT(double(start) / 1000.0 + 15000.0, double(start + 15000000) / 1000.0);
        ClientFixture app;
        ASSERT_LT(app.clock().uptimeMicros(), start);
        app.clock().advanceMicros(start - app.clock().uptimeMicros());
        Fired f;
        app.game().timer().delayCallback(15, &Fired::fire, &f);
        app.clock().advanceMicros(start + 15000000 - app.clock().uptimeMicros());
        app.frames(1);
        late += f.count == 1 ? 0 : 1;
    }
    EXPECT_EQ(late, 0);
}

// A restarted timer counts its period again from the restart and keeps its id; the firing of
// its old schedule is passed over. Only a running delay or interval timer restarts.
TEST(TimerDue, ARestartedTimerFiresOnePeriodAfterTheRestartAndNotOnItsOldSchedule) {
    ClientFixture app;
    Timer& timer = app.game().timer();
    Fired once, every;
    const int64_t delay = timer.delayCallback(15, &Fired::fire, &once);
    const int64_t interval = timer.addTimer(2, &Fired::fire, &every);
    app.advance(1.0);
    ASSERT_TRUE(timer.restartTimer(interval)); // due at 3 s, then every 2 s
    app.advance(9.0);                          // 10 s
    ASSERT_TRUE(timer.restartTimer(delay));    // due at 25 s
    EXPECT_EQ(every.count, 4) << "at 3, 5, 7 and 9 s";
    app.advance(5.5); // 15.5 s: the delay's first due time has passed
    EXPECT_EQ(once.count, 0);
    app.advance(9.0); // 24.5 s
    EXPECT_EQ(once.count, 0);
    app.advance(1.0); // 25.5 s
    EXPECT_EQ(once.count, 1);
    EXPECT_FALSE(timer.restartTimer(delay)) << "a delay that fired is gone";
    app.advance(5.0);
    EXPECT_EQ(once.count, 1);
    EXPECT_EQ(every.count, 14) << "every 2 s from 3 s to 29 s";

    timer.killTimer(interval);
    EXPECT_FALSE(timer.restartTimer(interval)) << "a killed timer";
    Fired frame;
    const int64_t perFrame = timer.addFrameTimer([](Fired& f, double) { f.fire(); }, &frame);
    EXPECT_FALSE(timer.restartTimer(perFrame)) << "a frame timer";
    EXPECT_FALSE(timer.restartTimer(0));
    EXPECT_FALSE(timer.restartTimer(perFrame + 100));
    timer.killFrameTimer(perFrame);
}

} // namespace
