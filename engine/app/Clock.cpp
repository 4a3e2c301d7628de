/*
 * Implements a clock that reads the system and one that holds its own counters, with a shared UTC
 * breakdown that serves the first as a fallback and the second as its whole calendar.
 */
#include "engine/app/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace engine {

CalendarRecord utcBreakdown(int64_t epochSec) {
    using namespace std::chrono;
    // Rounds down, where plain division would round toward zero: -1 gives day -1 and rest 86399,
    // which is 1969-12-31 23:59:59.
    int64_t days = epochSec >= 0 ? epochSec / 86400 : -((-epochSec + 86399) / 86400);
    int64_t rest = epochSec - days * 86400;
    sys_days day{std::chrono::days{days}};
    year_month_day ymd{day};
    weekday wd{day};
    sys_days jan1{ymd.year() / January / 1};

    CalendarRecord r;
    r.year = int(ymd.year());
    r.month = int(unsigned(ymd.month()));
    r.day = int(unsigned(ymd.day()));
    r.hour = int(rest / 3600);
    r.minute = int(rest % 3600 / 60);
    r.second = int(rest % 60);
    // `c_encoding` numbers Sunday 0, the record numbers it 1.
    r.weekday = int(wd.c_encoding()) + 1;
    r.yearDay = int((day - jan1).count()) + 1;
    r.isDst = false;
    return r;
}

int64_t SystemClock::uptimeMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::epochMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

CalendarRecord SystemClock::localBreakdown(int64_t epochSec) {
    std::time_t t = static_cast<std::time_t>(epochSec);
    std::tm tm{};
    // The call returns null when the time cannot be represented in a `tm`; UTC then stands in.
    if (!localtime_r(&t, &tm)) {
        return utcBreakdown(epochSec);
    }
    CalendarRecord r;
    // `tm` counts years from 1900, and months, weekdays and year days from 0.
    r.year = tm.tm_year + 1900;
    r.month = tm.tm_mon + 1;
    r.day = tm.tm_mday;
    r.hour = tm.tm_hour;
    r.minute = tm.tm_min;
    r.second = tm.tm_sec;
    r.weekday = tm.tm_wday + 1;
    r.yearDay = tm.tm_yday + 1;
    // A negative value means unknown and counts as no daylight saving.
    r.isDst = tm.tm_isdst > 0;
    return r;
}

void SystemClock::sleepMicros(int64_t micros) {
    if (micros > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(micros));
    }
}

ManualClock::ManualClock(int64_t epochSec, int64_t uptimeMs)
    : mUptimeMicros(uptimeMs * 1000), mEpochMicros(epochSec * 1000000) {}

CalendarRecord ManualClock::localBreakdown(int64_t epochSec) { return utcBreakdown(epochSec + mLocalOffset); }

void ManualClock::sleepMicros(int64_t micros) {
    if (micros > 0) {
        // Totals sleeps alone; a direct advance moves time without adding here.
        mSleptMicros += micros;
        advanceMicros(micros);
    }
}

void ManualClock::advanceMicros(int64_t micros) {
    mUptimeMicros += micros;
    mEpochMicros += micros;
}

} // namespace engine
