#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/app/Scheduler.h"
#include "engine/scene/Geometry.h"

namespace engine {

// What the package says of itself.
struct BuildFacts {
    // The version number of the engine layer.
    static constexpr int64_t kEngineVersion = 1;
    // The version number of the installed resources; 0 for those the package shipped with.
    int64_t resVersion = 0;
    int64_t engineVersion = kEngineVersion;
    // When the package was made.
    std::string packTime;
};

// The frame driver: paces frames and hands each one its time step. One frame runs, in order:
//   0. the engine's frame-start stage (loads completed since the frame before);
//   1. the begin-frame callback (timers, coroutines, network), then the engine's begin-frame
//      stage (node subscriptions) and its action stage (running actions, by the same dt);
//   2. the scheduler's due tasks;
//   3. the end-of-frame stage (releases deferred during the frame);
//   4. pacing: the driver rests until the frame's time is used up.
// An exception that leaves a stage goes to the error handler when one is set, and the frame
// goes on with the next stage.
class App {
public:
    using FrameCallback = std::function<void(double dt)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;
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

    // The engine's own stages, set once by the engine.
    void setEngineStages(FrameCallback afterBeginFrame, std::function<void()> endOfFrame) {
        mAfterBeginFrame = std::move(afterBeginFrame);
        mEndOfFrame = std::move(endOfFrame);
    }
    void setFrameStartStage(FrameCallback frameStart) { mFrameStart = std::move(frameStart); }
    // Without a handler, an exception leaves `runFrame`.
    void setErrorHandler(ErrorHandler h) { mErrorHandler = std::move(h); }
    // Runs f; an exception goes to the error handler, or on when there is none.
    void guarded(const std::function<void()>& f);

    // Runs one frame: time step, callback, scheduler, then pacing.
    void runFrame();
    uint64_t frameCount() const { return mFrames; }
    // The time step handed to the last frame; 0 before the first.
    double getLastTimeStep() const { return mLastTimeStep; }

    void restart() { mRestartRequested = true; }
    bool restartRequested() const { return mRestartRequested; }
    void clearRestart() { mRestartRequested = false; }

    static std::string getEngineCompileTime();
    BuildFacts& buildFacts() { return mBuild; }

    Size getScreenSize() const { return mScreen; }
    void setScreenSize(Size s) { mScreen = s; }
    Size getWindowSize() const { return mWindow; }
    void setWindowSize(Size s) { mWindow = s; }

    Scheduler& scheduler() { return mScheduler; }
    Clock& clock() { return mClock; }

private:
    Clock& mClock;
    FrameCallback mFrameStart;
    FrameCallback mBeginFrame;
    FrameCallback mAfterBeginFrame;
    std::function<void()> mEndOfFrame;
    ErrorHandler mErrorHandler;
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
    BuildFacts mBuild{.packTime = getEngineCompileTime()};
};

} // namespace engine
