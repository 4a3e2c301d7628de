#pragma once
#include <cstdint>

namespace engine {

// A broken-down calendar time, as the platform's local-time breakdown gives it.
struct CalendarRecord {
    int year = 1970;
    int month = 1; // 1-12
    int day = 1;   // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 5; // 1 = Sunday .. 7 = Saturday
    int yearDay = 1; // 1-366
    bool isDst = false;
    bool operator==(const CalendarRecord&) const = default;
};

// Breaks epoch seconds down as UTC (no zone, no daylight saving).
CalendarRecord utcBreakdown(int64_t epochSec);

// Every clock the game reads comes through this, so tests can drive time by hand.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic microseconds since the device started.
    virtual int64_t uptimeMicros() = 0;
    // Wall clock, microseconds since 1970.
    virtual int64_t epochMicros() = 0;
    // The device's own local-time breakdown of a timestamp.
    virtual CalendarRecord localBreakdown(int64_t epochSec) = 0;
    virtual void sleepMicros(int64_t micros) = 0;

    int64_t uptimeMs() { return uptimeMicros() / 1000; }
    int64_t epochSeconds() { return epochMicros() / 1000000; }
};

class SystemClock final : public Clock {
public:
    int64_t uptimeMicros() override;
    int64_t epochMicros() override;
    CalendarRecord localBreakdown(int64_t epochSec) override;
    void sleepMicros(int64_t micros) override;
};

// A clock that moves only when told to; its sleep advances it instead of waiting.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t epochSec = 1700000000, int64_t uptimeMs = 1000);
    int64_t uptimeMicros() override { return mUptimeMicros; }
    int64_t epochMicros() override { return mEpochMicros; }
    CalendarRecord localBreakdown(int64_t epochSec) override;
    void sleepMicros(int64_t micros) override;

    void advanceMs(int64_t ms) { advanceMicros(ms * 1000); }
    void advanceMicros(int64_t micros);
    void setEpoch(int64_t epochSec) { mEpochMicros = epochSec * 1000000; }
    // The device's zone: local breakdown is UTC of t plus this offset.
    void setLocalOffset(int64_t seconds) { mLocalOffset = seconds; }
    int64_t sleptMicros() const { return mSleptMicros; }

private:
    int64_t mUptimeMicros;
    int64_t mEpochMicros;
    int64_t mLocalOffset = 0;
    int64_t mSleptMicros = 0;
};

} // namespace engine
