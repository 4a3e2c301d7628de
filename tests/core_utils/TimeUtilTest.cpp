/*
 * Checks time layouts, durations, countdowns and day boundaries against a clock that the tests set
 * themselves. Clocked fixes the device clock and initialises the game, which sets the server zone;
 * after that the game manager holds the server time that the countdown and boundary functions
 * start from. The device's zone can be changed separately, which shows that results depend on it
 * only when Zone::Device is asked for.
 */
#include <gtest/gtest.h>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/utils/TimeUtil.h"
#include "support/CoreFixture.h"

using Zone = TimeUtil::Zone;

namespace {
// 2020-03-05 00:00:00 UTC is 08:00 in the server's zone (UTC+8).
constexpr int64_t kMarch5 = 1583366400;

// Starts the application with the clock at kMarch5 and the server zone in force. Tests build one
// per case, so no clock setting carries over.
struct Clocked {
    CoreFixture app;
    Clocked() {
        app.clock().setEpoch(kMarch5);
        app.ctx().createGame().init(); // sets the server zone
    }
    // Puts the server clock at a time of day in the server's zone on 5 March 2020.
    void serverAt(int h, int m, int s) {
        // kMarch5 is already 08:00 in the server's zone, so eight hours are taken off to reach its
        // midnight. For 23:30:00 that gives kMarch5 + 55800.
        app.ctx().gameManager().setServerTime(kMarch5 - 8 * 3600 + h * 3600 + m * 60 + s);
    }
};
} // namespace

TEST(TimeUtil, ZoneOffsetIsZeroUntilTheGameSetsIt) {
    // A plain fixture, because Clocked would already have run init and set the offset.
    CoreFixture app;
    EXPECT_EQ(TimeUtil::getZoneOffset(), 0);
    app.ctx().createGame().init();
    EXPECT_EQ(TimeUtil::getZoneOffset(), 28800);
}

TEST(TimeUtil, LayoutsInTheServerZone) {
    Clocked c;
    const int64_t t = kMarch5 + 3723; // 01:02:03 UTC, 09:02:03 at UTC+8
    struct Case {
        const char* layout;
        const char* text;
    };
    // A layout is recognised as a whole, not letter by letter: mm is the month in mm-dd but the
    // minutes in mm:ss. An unknown layout gives an empty text.
    const Case cases[] = {
        {"date", "2020-03-05"},
        {"yyyy-mm-dd", "2020-03-05"},
        {"yyyy-mm-dd hh:MM", "2020-03-05 09:02"},
        {"yyyy-mm-dd-hh-MM", "2020-03-05-09-02"},
        {"mm-dd hh:MM", "03-05 09:02"},
        {"hh:MM", "09:02"},
        {"hh:MM:ss", "09:02:03"},
        {"mm:ss", "02:03"},
        {"dd日hh时MM分SS秒", "05天09小时02分03秒"},
        {"yyyy年mm月dd日", "2020年03月05日"},
        {"mm月dd日", "03月05日"},
        {"yyyy年mm月dd日 hh时MM分", "2020年03月05日 09时02分"},
        {"yyyy年mm月dd日 hh时MM分SS秒", "2020年03月05日 09时02分03秒"},
        {"yy/mm/dd", "20/03/05"},
        {"no such layout", ""},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(TimeUtil::timeConversion(t, k.layout), k.text) << k.layout;
    }
}

TEST(TimeUtil, ZoneChoiceIsIndependentOfTheDevicesOwnZone) {
    // One offset equals the server's zone, the other puts the device on the previous day: 01:02
    // UTC is 20:02 on 4 March at UTC-5.
    for (int64_t deviceOffset : {8 * 3600, -5 * 3600}) {
        Clocked c;
        c.app.clock().setLocalOffset(deviceOffset);
        const int64_t t = kMarch5 + 3723;
        EXPECT_EQ(TimeUtil::timeConversion(t, "hh:MM:ss"), "09:02:03");
        EXPECT_EQ(TimeUtil::timeConversion(t, "hh:MM:ss", Zone::Server), "09:02:03");
        EXPECT_EQ(TimeUtil::timeConversion(t, "hh:MM:ss", Zone::Utc), "01:02:03");
        EXPECT_EQ(TimeUtil::timeConversion(t, "yyyy-mm-dd hh:MM", Zone::Device),
                  deviceOffset > 0 ? "2020-03-05 09:02" : "2020-03-04 20:02");
    }
}

TEST(TimeUtil, CalendarRecordWithoutALayout) {
    Clocked c;
    engine::CalendarRecord r = TimeUtil::timeConversion(kMarch5);
    EXPECT_EQ(r.year, 2020);
    EXPECT_EQ(r.month, 3);
    EXPECT_EQ(r.day, 5);
    EXPECT_EQ(r.hour, 8);
    // 5 March 2020 was a Thursday, so the week is counted from Sunday as 1.
    EXPECT_EQ(r.weekday, 5);
    // The day of the year counts from 1, and 2020 is a leap year: 31 + 29 + 5.
    EXPECT_EQ(r.yearDay, 65);
}

TEST(TimeUtil, ClockText) {
    struct Case {
        int64_t s;
        bool trim, bare;
        const char* text;
    };
    // The trim flag drops leading units that are zero but keeps the seconds, so 0 becomes 00 and
    // 60 becomes 01:00. The bare flag takes away the padding in 3661, giving 1:1:1.
    const Case cases[] = {
        {0, false, false, "00:00:00"},    {0, true, false, "00"},          {59, false, false, "00:00:59"},
        {60, false, false, "00:01:00"},   {60, true, false, "01:00"},      {3599, false, false, "00:59:59"},
        {3600, false, false, "01:00:00"}, {3600, true, false, "01:00:00"}, {3661, false, true, "1:1:1"},
        {5, false, true, "00:00:05"},     {61, true, true, "1:1"},         {360000, false, false, "100:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtil::secondNormalTime(c.s, c.trim, c.bare), c.text) << c.s;
    }
}

TEST(TimeUtil, ChineseDurations) {
    struct Case {
        std::string (*fn)(int64_t);
        int64_t s;
        const char* text;
    };
    // 90061 is one day, one hour, one minute and one second, so it shows how many units each form
    // prints. The first form moves to a larger unit only when the value exceeds it: 60 stays 60秒
    // and 86400 stays 24小时. The second skips a zero second unit, while the third writes zeros out
    // after a day.
    const Case cases[] = {
        {TimeUtil::secondChineseTime1, 86400, "24小时"},
        {TimeUtil::secondChineseTime1, 3600, "60分钟"},
        {TimeUtil::secondChineseTime1, 60, "60秒"},
        {TimeUtil::secondChineseTime1, 90061, "1天"},
        {TimeUtil::secondChineseTime2, 90061, "1天1小时"},
        {TimeUtil::secondChineseTime2, 86401, "1天"},
        {TimeUtil::secondChineseTime2, 3660, "1小时1分"},
        {TimeUtil::secondChineseTime2, 3600, "60分"},
        {TimeUtil::secondChineseTime2, 61, "1分1秒"},
        {TimeUtil::secondChineseTime2, 120, "2分"},
        {TimeUtil::secondChineseTime3, 86401, "1天0小时0分"},
        {TimeUtil::secondChineseTime3, 3661, "1小时1分1秒"},
        {TimeUtil::secondChineseTime3, 5, "5秒"},
        {TimeUtil::secondChineseTime4, 5, "0天0小时0分5秒"},
        {TimeUtil::secondChineseTime4, 3661, "0天1小时1分1秒"},
        {TimeUtil::secondChineseTime4, 90061, "1天1小时1分1秒"},
        {TimeUtil::secondChineseTime5, 5, "5秒"},
        {TimeUtil::secondChineseTime5, 3661, "1小时1分"},
        {TimeUtil::secondChineseTime5, 90061, "1天1小时"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fn(c.s), c.text) << c.s;
    }
}

TEST(TimeUtil, CountDownAgainstTheServerClock) {
    Clocked c;
    auto& gm = c.app.ctx().gameManager();
    gm.setServerTime(1000);
    // 1003 - 1000 leaves 3 seconds, and the empty hours and minutes are trimmed.
    EXPECT_EQ(TimeUtil::countDownTime(1003), "03");
    c.app.clock().advanceMs(750); // 0.75 s past the server time
    EXPECT_EQ(TimeUtil::countDownTime(1076, true), "01:16:25");
}

TEST(TimeUtil, DayBoundariesInTheServerZone) {
    struct Case {
        int h, m, s;
        int64_t toMidnight, toRefresh;
    };
    // The day ends at midnight and the refresh comes at 05:00, both in the server's zone. At
    // exactly 00:00:00 the next midnight is a full day off, whereas at exactly 05:00:00 the
    // refresh is 0 seconds away; one second later it is 86399.
    const Case cases[] = {
        {23, 59, 59, 1, 1 + 5 * 3600}, {0, 0, 0, 86400, 5 * 3600},          {4, 59, 59, 19 * 3600 + 1, 1},
        {5, 0, 0, 19 * 3600, 0},       {5, 0, 1, 19 * 3600 - 1, 86400 - 1},
    };
    for (const auto& k : cases) {
        Clocked c;
        c.serverAt(k.h, k.m, k.s);
        // Both functions return points in time, so the present is subtracted to get the seconds
        // left.
        int64_t now = c.app.ctx().gameManager().getClientTime();
        EXPECT_EQ(TimeUtil::getNextDayZeroTime() - now, k.toMidnight) << k.h << ":" << k.m << ":" << k.s;
        EXPECT_EQ(TimeUtil::getNextRefreshTime() - now, k.toRefresh) << k.h << ":" << k.m << ":" << k.s;
    }
}

TEST(TimeUtil, FutureTimeIsThatHourInTheServerZone) {
    Clocked c;
    c.app.clock().setLocalOffset(-5 * 3600); // the device's zone plays no part
    c.serverAt(23, 30, 0);
    // Counts calendar days, not spans of 24 hours: from 23:30 on the 5th, one day on at 12 is noon
    // on the 6th. The hour defaults to 12, and with 0 days the result may already lie in the past.
    int64_t t = TimeUtil::getFutureTime(1, 12);
    EXPECT_EQ(TimeUtil::timeConversion(t, "yyyy-mm-dd hh:MM"), "2020-03-06 12:00");
    EXPECT_EQ(TimeUtil::timeConversion(TimeUtil::getFutureTime(0), "yyyy-mm-dd hh:MM"), "2020-03-05 12:00");
    EXPECT_TRUE(c.app.log().contains("cur_timestamp"));
}

TEST(TimeUtil, DeviceClocks) {
    Clocked c;
    // The timestamp is in seconds, whereas getSystemTime counts milliseconds; of the latter only a
    // difference is checked.
    EXPECT_EQ(TimeUtil::getTimestamp(), kMarch5);
    int64_t before = TimeUtil::getSystemTime();
    c.app.clock().advanceMs(40);
    EXPECT_EQ(TimeUtil::getSystemTime() - before, 40);
}
