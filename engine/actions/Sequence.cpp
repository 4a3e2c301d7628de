/*
 * Plays its actions along one progress: update turns it into a time, finds the action in play from
 * the start times stored by the constructor, and passes on that action's local progress. mFinished
 * records how far ends have been applied, so a long frame still finishes the actions it skips, and
 * a restart sets it back to 0.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

double Sequence::total(const std::vector<std::unique_ptr<IntervalAction>>& actions) {
    double sum = 0;
    for (const auto& a : actions) {
        sum += a ? a->duration() : 0;
    }
    return sum;
}

Sequence::Sequence(std::vector<std::unique_ptr<IntervalAction>> actions)
    : IntervalAction(total(actions)), mActions(std::move(actions)) {
    // Nulls can go after the sum is taken because total counts them as 0.
    std::erase_if(mActions, [](const auto& a) { return !a; });
    mStarts.reserve(mActions.size());
    double at = 0;
    for (const auto& a : mActions) {
        mStarts.push_back(at);
        at += a->duration();
    }
}

void Sequence::update(const ActionRun& run, double progress) {
    if (mActions.empty()) {
        return;
    }
    const double at = progress * duration();
    // The action in play: the last one that has begun by `at` (all of them at the end).
    size_t cur = 0;
    if (progress >= 1) {
        cur = mActions.size() - 1;
    } else {
        // Durations 1 and 3 give starts 0 and 1. At progress 0.5 the time is 2, so the second
        // action plays at (2 - 1) / 3.
        while (cur + 1 < mActions.size() && mStarts[cur + 1] <= at + kActionTimeEpsilon) {
            ++cur;
        }
    }
    // Moving on: the actions passed over get their end state once, in order.
    for (; mFinished < cur; ++mFinished) {
        IntervalAction& a = *mActions[mFinished];
        a.begin(run.target);
        a.update(run, 1);
        if (run.stopped) {
            return;
        }
    }
    IntervalAction& a = *mActions[cur];
    double d = a.duration();
    double local = d > 0 ? (at - mStarts[cur]) / d : 1;
    if (cur + 1 < mActions.size()) {
        local = std::min(local, 1.0);
    }
    // Only the first action may go below 0, which lets an easing curve dip under the starting
    // point.
    if (cur > 0) {
        local = std::max(local, 0.0);
    }
    if (progress >= 1 && cur + 1 == mActions.size()) {
        local = 1;
    }
    a.begin(run.target);
    a.update(run, local);
    // Counts an end applied here, so that the catch-up loop does not apply it again.
    if (cur + 1 < mActions.size() && local >= 1) {
        mFinished = std::max(mFinished, cur + 1);
    }
}

void Sequence::onRestart() {
    for (auto& a : mActions) {
        a->restart();
    }
    mFinished = 0;
}

} // namespace engine
