/*
 * Formats timestamps and durations, and computes day boundaries in the server's zone. The zone
 * offset lives in the current AppContext, so setting it shifts later Server breakdowns and
 * boundaries alike. Calendar text first becomes a CalendarRecord and then one of a fixed set of
 * layouts. Duration texts work by plain division of the seconds, without a zone. The boundary
 * functions start from the game manager's client time, not the device clock.
 */
#include "core/utils/TimeUtil.h"

#include <cmath>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "engine/Engine.h"

namespace {

int64_t floorMod(int64_t a, int64_t m) {
    // The remainder takes the sign of a, so a negative one is lifted by m: -3600 modulo 86400
    // becomes 82800. This keeps day arithmetic right before 1970 and with negative offsets.
    int64_t r = a % m;
    return r < 0 ? r + m : r;
}

std::string n(int64_t v) { return numberToText(v); }

} // namespace

void TimeUtil::setZoneOffset(int64_t seconds) { AppContext::current().setZoneOffset(seconds); }

int64_t TimeUtil::getZoneOffset() { return AppContext::current().zoneOffset(); }

int64_t TimeUtil::getSystemTime() { return AppContext::current().engine().clock().uptimeMs(); }

int64_t TimeUtil::getTimestamp() { return AppContext::current().engine().clock().epochSeconds(); }

std::string TimeUtil::twoDigits(int64_t value) {
    std::string out = n(value);
    if (value < 10) {
        out.insert(out.begin(), '0');
    }
    return out;
}

std::string TimeUtil::minuteSecondText(int64_t seconds) {
    // Clamped before the split, so both parts are non-negative: 65 gives minutes 1 and seconds 5.
    const int64_t s = seconds < 0 ? 0 : seconds;
    return twoDigits(s / 60) + "：" + twoDigits(s % 60);
}

namespace {
// Prefixing by append: GCC 12 sees a false overlap in "literal" + string at -O3.
std::string prefixed(const char* head, const std::string& tail) {
    std::string out = head;
    out += tail;
    return out;
}
} // namespace

engine::CalendarRecord TimeUtil::timeConversion(int64_t timestamp, Zone zone) {
    switch (zone) {
    // Shifting the time first makes the UTC fields read as server time: timestamp 0 with an offset
    // of 28800 gives 08:00.
    case Zone::Server: return engine::utcBreakdown(timestamp + getZoneOffset());
    case Zone::Utc: return engine::utcBreakdown(timestamp);
    case Zone::Device: return AppContext::current().engine().clock().localBreakdown(timestamp);
    }
    return engine::utcBreakdown(timestamp);
}

std::string TimeUtil::timeConversion(int64_t timestamp, std::string_view layout, Zone zone) {
    engine::CalendarRecord r = timeConversion(timestamp, zone);
    const std::string Y = n(r.year), M = twoDigits(r.month), D = twoDigits(r.day), h = twoDigits(r.hour),
                      m = twoDigits(r.minute), s = twoDigits(r.second);
    // Layouts are whole names matched exactly, not patterns that are parsed. That is why "mm" can
    // be the month in "mm-dd hh:MM" and the minute in "mm:ss".
    if (layout == "date" || layout == "yyyy-mm-dd") return Y + "-" + M + "-" + D;
    if (layout == "yyyy-mm-dd hh:MM") return Y + "-" + M + "-" + D + " " + h + ":" + m;
    if (layout == "yyyy-mm-dd-hh-MM") return Y + "-" + M + "-" + D + "-" + h + "-" + m;
    if (layout == "mm-dd hh:MM") return M + "-" + D + " " + h + ":" + m;
    if (layout == "hh:MM") return h + ":" + m;
    if (layout == "hh:MM:ss") return h + ":" + m + ":" + s;
    if (layout == "mm:ss") return m + ":" + s;
    if (layout == "dd日hh时MM分SS秒") return D + "天" + h + "小时" + m + "分" + s + "秒";
    if (layout == "yyyy年mm月dd日") return Y + "年" + M + "月" + D + "日";
    if (layout == "mm月dd日") return M + "月" + D + "日";
    if (layout == "yyyy年mm月dd日 hh时MM分") return Y + "年" + M + "月" + D + "日 " + h + "时" + m + "分";
    if (layout == "yyyy年mm月dd日 hh时MM分SS秒")
        return Y + "年" + M + "月" + D + "日 " + h + "时" + m + "分" + s + "秒";
    // Drops the first two digits, 2024 giving "24". The size test matters because substr throws
    // when the start lies past the end.
    if (layout == "yy/mm/dd") return Y.substr(Y.size() >= 2 ? 2 : 0) + "/" + M + "/" + D;
    return {};
}

std::string TimeUtil::secondChineseTime1(int64_t s) {
    // The bounds are strict in all five variants, so an exact unit stays in the smaller one: 86400
    // gives "24小时" and 60 gives "60秒". The rest is cut off, so 90000 gives "1天".
    if (s > 86400) return n(s / 86400) + "天";
    if (s > 3600) return n(s / 3600) + "小时";
    if (s > 60) return n(s / 60) + "分钟";
    return n(s) + "秒";
}

std::string TimeUtil::secondChineseTime2(int64_t s) {
    if (s > 86400) {
        int64_t h = s % 86400 / 3600;
        // A zero second unit is left out: 7205 gives "2小时".
        return n(s / 86400) + "天" + (h ? n(h) + "小时" : "");
    }
    if (s > 3600) {
        int64_t m = s % 3600 / 60;
        return n(s / 3600) + "小时" + (m ? n(m) + "分" : "");
    }
    if (s > 60) {
        int64_t sec = s % 60;
        return n(s / 60) + "分" + (sec ? n(sec) + "秒" : "");
    }
    return n(s) + "秒";
}

std::string TimeUtil::secondChineseTime3(int64_t s) {
    // From days on the seconds are dropped: 90061 gives "1天1小时1分".
    if (s > 86400) return n(s / 86400) + "天" + n(s % 86400 / 3600) + "小时" + n(s % 3600 / 60) + "分";
    if (s > 3600) return n(s / 3600) + "小时" + n(s % 3600 / 60) + "分" + n(s % 60) + "秒";
    if (s > 60) return n(s / 60) + "分" + n(s % 60) + "秒";
    return n(s) + "秒";
}

std::string TimeUtil::secondChineseTime4(int64_t s) {
    if (s > 86400)
        return n(s / 86400) + "天" + n(s % 86400 / 3600) + "小时" + n(s % 3600 / 60) + "分" + n(s % 60) + "秒";
    // Larger units are filled with zeros so that all four appear: 3661 gives "0天1小时1分1秒".
    if (s > 3600) return prefixed("0天", n(s / 3600)) + "小时" + n(s % 3600 / 60) + "分" + n(s % 60) + "秒";
    if (s > 60) return prefixed("0天0小时", n(s / 60)) + "分" + n(s % 60) + "秒";
    return prefixed("0天0小时0分", n(s)) + "秒";
}

std::string TimeUtil::secondChineseTime5(int64_t s) {
    // Two units at most, and unlike secondChineseTime2 a zero is kept: 86401 gives "1天0小时".
    if (s > 86400) return n(s / 86400) + "天" + n(s % 86400 / 3600) + "小时";
    if (s > 3600) return n(s / 3600) + "小时" + n(s % 3600 / 60) + "分";
    if (s > 60) return n(s / 60) + "分" + n(s % 60) + "秒";
    return n(s) + "秒";
}

std::string TimeUtil::secondNormalTime(int64_t s, bool trim, bool bare) {
    auto field = [bare](int64_t v) { return bare ? n(v) : twoDigits(v); };
    // Here the bounds are inclusive: 3600 gives "01:00:00", or "1:0:0" with bare digits. Trimming
    // changes nothing from an hour up.
    if (s >= 3600) {
        return field(s / 3600) + ":" + field(s % 3600 / 60) + ":" + field(s % 60);
    }
    if (s >= 60) {
        std::string t = field(s / 60) + ":" + field(s % 60);
        return trim ? t : prefixed("00:", t);
    }
    // Seconds on their own keep two digits even with bare digits: trimmed, 5 gives "05", whereas
    // 65 gives "1:5".
    std::string t = twoDigits(s);
    return trim ? t : prefixed("00:00:", t);
}

std::string TimeUtil::countDownTime(double endTimestamp, bool hundredths, bool) {
    GameManager& gm = AppContext::current().gameManager();
    double now;
    if (hundredths) {
        // The difference is divided as a double, so parts of a second survive: 1250 adds 1.25.
        now = double(theGame().getTimer() - gm.getClientStartTime()) / 1000.0 + double(gm.getServerTime());
    } else {
        now = double(gm.getClientTime());
    }
    double left = endTimestamp - now;
    // Rounding up keeps a started second on display: 4.2 left without hundredths shows "05", and
    // "00" appears only once no time is left.
    std::string text = secondNormalTime(static_cast<int64_t>(std::ceil(left)), true, false);
    if (hundredths) {
        text += ':';
        text += twoDigits(static_cast<int64_t>(std::floor(std::fmod(left * 100, 100))));
    }
    return text;
}

int64_t TimeUtil::getNextDayZeroTime() {
    int64_t now = AppContext::current().gameManager().getClientTime();
    // The result lies strictly after now; at midnight itself it is a full day ahead. With now = 0
    // and an offset of 28800 it is 86400 - 28800 = 57600.
    return now + 86400 - floorMod(now + getZoneOffset(), 86400);
}

int64_t TimeUtil::getNextRefreshTime() {
    int64_t now = AppContext::current().gameManager().getClientTime();
    int64_t nextZero = now + 86400 - floorMod(now + getZoneOffset(), 86400);
    int64_t sinceMidnight = 86400 - (nextZero - now);
    // The refresh is at 05:00 server time, 18000 seconds into the day. At 04:00 the result is
    // today's, 3600 ahead; at 06:00 it is tomorrow's, 82800 ahead. At exactly 05:00 it equals now.
    return sinceMidnight > 18000 ? nextZero + 18000 : nextZero + 18000 - 86400;
}

int64_t TimeUtil::getFutureTime(int days, int hour) {
    int64_t now = AppContext::current().gameManager().getClientTime();
    log_error("cur_timestamp", now);
    // Widened before multiplying, since a 32-bit int would overflow beyond 24855 days.
    int64_t t = now + int64_t(days) * 86400;
    int64_t offset = getZoneOffset();
    // The offset enters only the remainder, so the result stays a true timestamp. With now = 0,
    // offset 28800 and days = 1, the day starts at 86400 - 28800 = 57600, and hour 12 gives
    // 100800.
    int64_t dayStart = t - floorMod(t + offset, 86400);
    return dayStart + int64_t(hour) * 3600;
}
