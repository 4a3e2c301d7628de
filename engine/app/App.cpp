/*
 * Runs one frame: derives the time step from the clock, passes each stage through `guarded`, then
 * sleeps off what remains of the frame.
 */
#include "engine/app/App.h"

#include <algorithm>

#include "engine/app/Clock.h"

namespace engine {

App::App(Clock& clock) : mClock(clock) {}

void App::guarded(const std::function<void()>& f) {
    if (!mErrorHandler) {
        f();
        return;
    }
    try {
        f();
    } catch (...) {
        mErrorHandler(std::current_exception());
    }
}

void App::runFrame() {
    int64_t start = mClock.uptimeMicros();
    double cap = mMaxFPS > 0 ? mMaxFPS : kDefaultMaxFPS;
    // The first frame has no predecessor, so it is given one full frame at the cap.
    double dt = mLastFrameStart < 0 ? 1.0 / cap : double(start - mLastFrameStart) / 1e6;
    if (mMinFPS > 0) {
        // With a minimum of 10 FPS, a 3 s stall reaches the callbacks as a step of 0.1 s.
        dt = std::min(dt, 1.0 / mMinFPS);
    }
    mLastFrameStart = start;
    mLastTimeStep = dt;
    ++mFrames;

    if (mFrameStart) {
        guarded([&] { mFrameStart(dt); });
    }
    if (mBeginFrame) {
        FrameCallback cb = mBeginFrame; // the callback may replace itself
        guarded([&] { cb(dt); });
    }
    if (mAfterBeginFrame) {
        guarded([&] { mAfterBeginFrame(dt); });
    }
    guarded([&] { mScheduler.tick(mClock.uptimeMicros()); });
    if (mEndOfFrame) {
        guarded([&] { mEndOfFrame(); });
    }

    int64_t now = mClock.uptimeMicros();
    int64_t deadline = start + static_cast<int64_t>(1e6 / cap);
    int64_t rest = static_cast<int64_t>(mMinCpuRestMs * 1000);
    // At 60 FPS, 10000 µs of work leaves 6666 µs to sleep; an overrun still gets the configured
    // rest.
    mClock.sleepMicros(std::max(deadline - now, rest));
}

} // namespace engine
