/*
 * Drives an interval action's timing: a step starts it on first use and feeds its progress to
 * update(), and a restart rewinds it.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

double IntervalAction::step(const ActionRun& run, double dt) {
    return advance(run, dt, [&](double progress) { update(run, progress); });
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
