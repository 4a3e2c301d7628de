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

} // namespace
