/*
 * Steps the inner action round after round, carrying time left over from one round into the next.
 */
#include "engine/actions/RepeatForever.h"

namespace engine {

double RepeatForever::step(const ActionRun& run, double dt) {
    if (!mInner) {
        return dt;
    }
    double left = dt;
    for (;;) {
        left = mInner->step(run, left);
        if (run.stopped || !mInner->done()) {
            return 0;
        }
        mInner->restart();
        // A round without duration uses up no time, so looping on it might never end.
        if (mInner->duration() <= kActionTimeEpsilon || left <= 0) {
            return 0;
        }
    }
}

void RepeatForever::restart() {
    if (mInner) {
        mInner->restart();
    }
}

} // namespace engine
