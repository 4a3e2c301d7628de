#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/app/Clock.h"

// Times as text and the day boundaries of the server's zone.
class TimeUtil {
public:
    // In which zone a timestamp is broken down into a calendar time.
    enum class Zone {
        Server, // UTC of the time plus the server's zone offset (the default)
        Utc,    // the time as it stands: durations
        Device, // the device's own zone: file names, the device's clock
    };

    static void setZoneOffset(int64_t seconds);
    static int64_t getZoneOffset();
    // Milliseconds since the device started.
    static int64_t getSystemTime();
    // The device clock in seconds since 1970.
    static int64_t getTimestamp();

    static engine::CalendarRecord timeConversion(int64_t timestamp, Zone zone = Zone::Server);
    // A layout name not known gives the empty text.
    static std::string timeConversion(int64_t timestamp, std::string_view layout, Zone zone = Zone::Server);

    static std::string secondChineseTime1(int64_t seconds);
    static std::string secondChineseTime2(int64_t seconds);
    static std::string secondChineseTime3(int64_t seconds);
    static std::string secondChineseTime4(int64_t seconds);
    static std::string secondChineseTime5(int64_t seconds);
    static std::string secondNormalTime(int64_t seconds, bool trim = false, bool bareDigits = false);
    // The third flag has no effect on the text; it is kept for the callers that pass it.
    static std::string countDownTime(double endTimestamp, bool hundredths = false, bool unused = false);

    static int64_t getNextDayZeroTime();
    static int64_t getNextRefreshTime();
    // The timestamp of that hour, in the server's zone, on the day so many days ahead.
    static int64_t getFutureTime(int days, int hour = 12);

    // "05" for 5, "10" for 10.
    static std::string twoDigits(int64_t value);
    // A countdown as minutes, the full-width colon and seconds, each at least two digits
    // ("05：09"); an hour or more counts on in whole minutes ("61：40"); below 0 reads as 0.
    static std::string minuteSecondText(int64_t seconds);
};
