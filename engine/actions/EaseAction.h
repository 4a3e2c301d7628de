/*
 * Wraps an interval action and bends the progress it sees: update passes p through applyEase
 * before handing it on. Start and restart are forwarded, so the inner action begins and resets
 * together with its wrapper. A null inner action gives a duration of 0 and no effect.
 */
#pragma once
#include <memory>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"

namespace engine {

// Drives another action through an easing curve; lasts as long as that action.
class EaseAction : public IntervalAction {
public:
    // The base is initialized before the members, so the duration is read while inner still owns
    // the action.
    EaseAction(std::unique_ptr<IntervalAction> inner, EaseKind kind, double rate = 1)
        : IntervalAction(inner ? inner->duration() : 0), mInner(std::move(inner)), mKind(kind), mRate(rate) {}

    void update(const ActionRun& run, double p) override {
        if (mInner) {
            mInner->update(run, applyEase(mKind, mRate, p));
        }
    }
    EaseKind kind() const { return mKind; }
    double rate() const { return mRate; }
    const IntervalAction* inner() const { return mInner.get(); }

protected:
    void start(ActionTarget& t) override {
        if (mInner) {
            mInner->begin(t);
        }
    }
    void onRestart() override {
        if (mInner) {
            mInner->restart();
        }
    }

private:
    std::unique_ptr<IntervalAction> mInner;
    EaseKind mKind;
    double mRate;
};

} // namespace engine
