#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

double IntervalAction::step(const ActionRun& run, double dt) {
    if (mDone) {
        return dt;
    }
    begin(run.target);
    mElapsed += std::max(dt, 0.0);
    double progress = 1;
    if (mElapsed < mDuration - kActionTimeEpsilon) {
        progress = mElapsed / mDuration;
    }
    update(run, progress);
    if (progress < 1) {
        return 0;
    }
    mDone = true;
    return std::max(mElapsed - mDuration, 0.0);
}

void IntervalAction::begin(ActionTarget& target) {
    if (!mStarted) {
        mStarted = true;
        start(target);
    }
}

void IntervalAction::restart() {
    mElapsed = 0;
    mStarted = false;
    mDone = false;
    onRestart();
}

} // namespace engine
