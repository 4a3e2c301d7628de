#pragma once
#include <limits>

#include <algorithm>

#include "engine/Forward.h"

namespace engine {

// Two steps less apart than this count as the same instant, so that three frames of 1/30 s
// finish an action of 0.1 s.
inline constexpr double kActionTimeEpsilon = 1e-9;

// What the manager hands down while it advances one action tree.
struct ActionRun {
    ActionTarget& target;
    // Set when the tree was stopped from inside (a callback stopping the target's actions):
    // containers stop advancing their children at once.
    const bool& stopped;
};

// Something that runs on a target over frames.
class Action {
public:
    virtual ~Action() = default;
    // Seconds; infinity for an endless action.
    virtual double duration() const = 0;
    // Advances by dt and answers the part of dt not used (above 0 only once done).
    virtual double step(const ActionRun& run, double dt) = 0;
    virtual bool done() const = 0;
    // Back to the state before the first step; the next step starts it afresh.
    virtual void restart() = 0;

private:
    friend class ActionManager;
    // Set by the manager when it stops the tree this action is the top of; the tree's
    // containers read it through ActionRun. It stays in place while the action lives.
    bool mStopped = false;
};

// An action of a fixed duration, driven by its progress from 0 to 1. Eases and containers
// drive the progress of the actions they hold; an eased progress may leave [0, 1].
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration) : mDuration(duration > 0 ? duration : 0) {}

    double duration() const override { return mDuration; }
    double step(const ActionRun& run, double dt) override;
    bool done() const override { return mDone; }
    void restart() override;

    // Starts the action when not yet started: it takes its start values from the target.
    void begin(ActionTarget& target);
    bool started() const { return mStarted; }
    // Applies the state at `progress`.
    virtual void update(const ActionRun& run, double progress) = 0;

protected:
    // The timing of a step: `apply(progress)` puts the state at the progress. Kinds whose
    // update a manager can call directly step through it without a virtual call.
    template <class Apply>
    double advance(const ActionRun& run, double dt, Apply&& apply) {
        if (mDone) {
            return dt;
        }
        begin(run.target);
        mElapsed += std::max(dt, 0.0);
        double progress = 1;
        if (mElapsed < mDuration - kActionTimeEpsilon) {
            progress = mElapsed / mDuration;
        }
        apply(progress);
        if (progress < 1) {
            return 0;
        }
        mDone = true;
        return std::max(mElapsed - mDuration, 0.0);
    }

    // Reads the start values; called once per run, before the first update.
    virtual void start(ActionTarget&) {}
    // Resets what a restart must forget besides the timing (children, fired calls).
    virtual void onRestart() {}

private:
    double mDuration;
    double mElapsed = 0;
    bool mStarted = false;
    bool mDone = false;
};

inline constexpr double kEndless = std::numeric_limits<double>::infinity();

} // namespace engine
