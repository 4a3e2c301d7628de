/*
 * Gives its actions the same elapsed time, each scaled to its own duration. They are updated in
 * list order, and once the run is stopped the later ones are left out of that update.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

double Spawn::longest(const std::vector<std::unique_ptr<IntervalAction>>& actions) {
    double most = 0;
    for (const auto& a : actions) {
        most = std::max(most, a ? a->duration() : 0);
    }
    return most;
}

Spawn::Spawn(std::vector<std::unique_ptr<IntervalAction>> actions)
    : IntervalAction(longest(actions)), mActions(std::move(actions)) {
    std::erase_if(mActions, [](const auto& a) { return !a; });
}

void Spawn::update(const ActionRun& run, double progress) {
    // With durations 1 and 2, progress 0.75 is time 1.5: the shorter action is held at 1 and the
    // longer gets 0.75.
    const double at = progress * duration();
    for (auto& a : mActions) {
        double d = a->duration();
        double local = 1;
        // An action without duration keeps local at 1, which also avoids dividing by zero.
        if (progress < 1 && d > 0) {
            // A shorter action ends early and then holds its end; the longest follows the
            // progress as given, overshoot included.
            local = at / d;
            if (d < duration()) {
                local = std::min(local, 1.0);
            }
        }
        a->begin(run.target);
        a->update(run, local);
        if (run.stopped) {
            return;
        }
    }
}

void Spawn::onRestart() {
    for (auto& a : mActions) {
        a->restart();
    }
}

} // namespace engine
