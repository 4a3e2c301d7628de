/*
 * Checks calendar arithmetic and the two clocks. UTC breakdown is compared with known instants,
 * the manual clock is moved by hand and given a zone offset, and the system clock is read under a
 * temporary TZ setting. The zone tests use instant 0, so the expected local hour follows from the
 * offset alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/app/Clock.h"

using engine::CalendarRecord;

TEST(Clock, UtcBreakdownOfKnownInstants) {
    struct Case {
        int64_t t;
        CalendarRecord want;
    };
    // The weekday counts from Sunday as 1, so Thursday is 5, and the day of the year counts from
    // 1: 5 March 2020 is 31 + 29 + 5 = 65.
    const Case cases[] = {
        {0, {1970, 1, 1, 0, 0, 0, 5, 1, false}},                 // a Thursday
        {1583366400, {2020, 3, 5, 0, 0, 0, 5, 65, false}},       // leap year, day 65
        {951782400, {2000, 2, 29, 0, 0, 0, 3, 60, false}},       // 29 February 2000, a Tuesday
        {1704067199, {2023, 12, 31, 23, 59, 59, 1, 365, false}}, // a Sunday, last second
        {-1, {1969, 12, 31, 23, 59, 59, 4, 365, false}},         // before 1970
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::utcBreakdown(c.t), c.want) << c.t;
    }
}

TEST(Clock, ManualClockMovesOnlyWhenToldAndSleepAdvances) {
    engine::ManualClock clock(1000, 50);
    EXPECT_EQ(clock.uptimeMs(), 50);
    EXPECT_EQ(clock.epochSeconds(), 1000);
    clock.advanceMs(1500);
    EXPECT_EQ(clock.uptimeMs(), 1550);
    // Wall time moves with uptime: 1000 s plus 1.5 s is 1,001,500,000 microseconds.
    EXPECT_EQ(clock.epochMicros(), 1001500000);
    clock.sleepMicros(2000);
    EXPECT_EQ(clock.uptimeMicros(), 1552000);
    EXPECT_EQ(clock.sleptMicros(), 2000);
    // A negative sleep adds nothing to the total slept.
    clock.sleepMicros(-5);
    EXPECT_EQ(clock.sleptMicros(), 2000);
}

TEST(Clock, ManualClockDeviceZone) {
    engine::ManualClock clock;
    clock.setLocalOffset(8 * 3600);
    EXPECT_EQ(clock.localBreakdown(0).hour, 8);
    clock.setLocalOffset(-5 * 3600);
    CalendarRecord r = clock.localBreakdown(0);
    EXPECT_EQ(r.year, 1969);
    EXPECT_EQ(r.hour, 19);
}

namespace {
// Sets TZ for the scope and restores it after.
class ScopedTz {
public:
    explicit ScopedTz(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            // Copied into a string because the pointer from getenv may not survive the setenv
            // below.
            mOld = old;
        }
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTz() {
        // An empty optional means TZ was not set at all, which differs from set but empty, so it
        // is unset again.
        if (mOld) {
            setenv("TZ", mOld->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> mOld;
};
} // namespace

TEST(Clock, SystemClockBreaksDownInTheDeviceZone) {
    engine::SystemClock clock;
    {
        // POSIX zone strings count hours west of UTC as positive, so CST-8 is eight hours ahead
        // and EST5 is five behind.
        ScopedTz tz("CST-8");
        EXPECT_EQ(clock.localBreakdown(0).hour, 8);
    }
    {
        ScopedTz tz("EST5");
        CalendarRecord r = clock.localBreakdown(0);
        EXPECT_EQ(r.day, 31);
        EXPECT_EQ(r.hour, 19);
    }
}
