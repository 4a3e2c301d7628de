#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "core/common/Timer.h"

// Samples one number at a fixed period and writes the samples, with their minimum, maximum and
// mean, as a CSV file into the writable folder. A sampling function that answers none skips
// that sample.
class TimeDataCollector : public Lifetime {
public:
    using Sampler = std::function<std::optional<double>()>;
    struct Sample {
        int64_t time = 0; // device clock, epoch seconds
        double value = 0;
    };

    TimeDataCollector(AppContext& ctx, std::string name, Sampler sampler);
    ~TimeDataCollector();
    TimeDataCollector(const TimeDataCollector&) = delete;
    TimeDataCollector& operator=(const TimeDataCollector&) = delete;

    // Period in seconds; nothing while started.
    void start(double period);
    // Drops the samples; nothing while stopped.
    void stop();
    // Writes the file (a name made of the start and end times and the name when none is
    // given); nothing while stopped. Sampling goes on.
    void dump(std::optional<std::string> fileName = std::nullopt);

    bool isStarted() const { return mStarted; }
    const std::string& getName() const { return mName; }
    const std::vector<Sample>& getSamples() const { return mSamples; }
    int64_t getStartTime() const { return mStartTime; }

    // The file's text for the samples between the two times.
    static std::string csvText(std::string_view name, int64_t startTime, int64_t endTime,
                               const std::vector<Sample>& samples);

private:
    void onTick();

    AppContext& mCtx;
    std::string mName;
    Sampler mSampler;
    std::vector<Sample> mSamples;
    bool mStarted = false;
    int64_t mStartTime = 0;
    int64_t mEndTime = 0;
    TimerHandle mTimer;
};
