#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/app/Scheduler.h"

namespace engine {

class Clock;

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

// The frame driver: paces frames, hands each one its time step, runs the scheduler.
class App {
public:
    using FrameCallback = std::function<void(double dt)>;
    static constexpr double kDefaultMaxFPS = 60;

    explicit App(Clock& clock);

    // 0 means no cap set; the driver then paces at kDefaultMaxFPS.
    void setMaxFPS(double fps) { mMaxFPS = fps; }
    double getMaxFPS() const { return mMaxFPS; }
    void setMinFPS(double fps) { mMinFPS = fps; }
    double getMinFPS() const { return mMinFPS; }
    void setMinCpuRestMs(double ms) { mMinCpuRestMs = ms; }
    double getMinCpuRestMs() const { return mMinCpuRestMs; }

    // One begin-frame subscription; setting an empty callback removes it.
    void setBeginFrameCallback(FrameCallback cb) { mBeginFrame = std::move(cb); }
    bool hasBeginFrameCallback() const { return static_cast<bool>(mBeginFrame); }

    // Runs one frame: time step, callback, scheduler, then pacing.
    void runFrame();
    uint64_t frameCount() const { return mFrames; }
    // The time step handed to the last frame; 0 before the first.
    double getLastTimeStep() const { return mLastTimeStep; }

    void restart() { mRestartRequested = true; }
    bool restartRequested() const { return mRestartRequested; }
    void clearRestart() { mRestartRequested = false; }

    static std::string getEngineCompileTime();

    Size getScreenSize() const { return mScreen; }
    void setScreenSize(Size s) { mScreen = s; }
    Size getWindowSize() const { return mWindow; }
    void setWindowSize(Size s) { mWindow = s; }

    Scheduler& scheduler() { return mScheduler; }
    Clock& clock() { return mClock; }

private:
    Clock& mClock;
    FrameCallback mBeginFrame;
    Scheduler mScheduler;
    double mMaxFPS = 0;
    double mMinFPS = 0;
    double mMinCpuRestMs = 0;
    double mLastTimeStep = 0;
    int64_t mLastFrameStart = -1;
    uint64_t mFrames = 0;
    bool mRestartRequested = false;
    Size mScreen{1280, 720};
    Size mWindow{1280, 720};
};

} // namespace engine
