#include "engine/app/FrameBudget.h"

#include <chrono>

namespace engine {

int64_t SteadyCostClock::nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void FrameBudgetProbe::start() {
    if (mClock) {
        mStart = mClock->nowMicros();
        mStarted = true;
    }
}

bool FrameBudgetProbe::exceeded() const {
    if (!mClock || !mStarted) {
        return false;
    }
    return static_cast<double>(mClock->nowMicros() - mStart) > budgetMicros();
}

} // namespace engine
