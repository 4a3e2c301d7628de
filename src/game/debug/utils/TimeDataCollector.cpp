/*
 * Takes samples on a game timer and turns them into CSV text. start() notes the time and adds a
 * repeating timer, onTick() appends what the sampler answers, dump() writes the samples gathered
 * so far, and stop() ends the timer and empties the list. A caller that wants the data must
 * therefore dump before stopping.
 */
#include "game/debug/utils/TimeDataCollector.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/utils/LogUtil.h"
#include "core/utils/PlatformUtil.h"
#include "core/utils/TimeUtil.h"

namespace {

std::string fixed6(double v) {
    // "%f" gives six decimals, so 1.5 becomes "1.500000"; text longer than 63 characters is cut to
    // fit the buffer.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", v);
    return buf;
}

std::string local(int64_t t, std::string_view layout) {
    return TimeUtil::timeConversion(t, layout, TimeUtil::Zone::Device);
}

} // namespace

TimeDataCollector::TimeDataCollector(AppContext& ctx, std::string name, Sampler sampler)
    : mCtx(ctx), mName(std::move(name)), mSampler(std::move(sampler)) {}

// The timer callback holds this object's address, so the timer has to end with the object.
TimeDataCollector::~TimeDataCollector() { stop(); }

void TimeDataCollector::start(double period) {
    if (mStarted) {
        return;
    }
    mStarted = true;
    mStartTime = TimeUtil::getTimestamp();
    Timer& timer = mCtx.game().timer();
    mTimer = TimerHandle(timer, timer.addTimer(period, [](TimeDataCollector& self) { self.onTick(); }, this));
}

void TimeDataCollector::stop() {
    if (!mStarted) {
        return;
    }
    mStarted = false;
    mTimer.reset();
    mSamples.clear();
}

void TimeDataCollector::onTick() {
    if (std::optional<double> v = mSampler()) {
        mSamples.push_back({TimeUtil::getTimestamp(), *v});
    }
}

std::string TimeDataCollector::csvText(std::string_view name, int64_t startTime, int64_t endTime,
                                       const std::vector<Sample>& samples) {
    // Samples 2 and 4 give min 2, max 4 and avg 3. With no samples these start values are written
    // as they stand, and avg is 0.
    double min = 999999999;
    double max = -999999999;
    double sum = 0;
    for (const Sample& s : samples) {
        min = std::min(min, s.value);
        max = std::max(max, s.value);
        sum += s.value;
    }
    const double avg = samples.empty() ? 0 : sum / double(samples.size());
    const std::string n(name);
    std::string out;
    out += "key, " + n + "\n";
    out += "alias, " + n + "\n";
    out += "unit,  \n";
    // Case matters in the layouts: mm is the month, MM the minute.
    out += "begin date, " + local(startTime, "yyyy-mm-dd") + "\n";
    out += "end date, " + local(endTime, "yyyy-mm-dd") + "\n";
    out += "count, " + std::to_string(samples.size()) + "\n";
    out += "\n";
    out += "min, " + fixed6(min) + "\n";
    out += "max, " + fixed6(max) + "\n";
    out += "avg, " + fixed6(avg) + "\n";
    out += "\n";
    for (const Sample& s : samples) {
        out += local(s.time, "hh:MM:ss") + ", " + fixed6(s.value) + "\n";
    }
    return out;
}

void TimeDataCollector::dump(std::optional<std::string> fileName) {
    if (!mStarted) {
        return;
    }
    mEndTime = TimeUtil::getTimestamp();
    // Fixed or time-made names only: the file stays inside the writable folder.
    const std::string name = fileName.value_or(local(mStartTime, "yyyy-mm-dd-hh-MM") + "_" +
                                               local(mEndTime, "yyyy-mm-dd-hh-MM") + "_" + mName + "_dump.csv");
    const std::string path = PlatformUtil::getWriteableDir() + name;
    // An existing file of the same name is replaced. Made names are exact to the minute, so a
    // second dump within that minute overwrites the first.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        log_warn("can't open file: ", path);
        return;
    }
    log_info("dump ", mName, " data to file: ", path);
    out << csvText(mName, mStartTime, mEndTime, mSamples);
}
