/*
 * Holds a value that changes at once or in steps driven by an action. Both ways pass through
 * changeValue, which sends the event only when the number differs. A set mTarget marks a running
 * animation, and mAnimation holds the id needed to stop it.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <limits>

#include "engine/actions/Action.h"

namespace engine {

// Drives the bar's animation from the action manager, so it runs on the frame time.
class ProgressBarAnimation final : public Action {
public:
    // Endless, because arrival at the target ends the action through done(), and target and speed
    // may change on the way.
    double duration() const override { return std::numeric_limits<double>::infinity(); }
    double step(const ActionRun& run, double dt) override {
        mDone = static_cast<ProgressBar&>(run.target).advanceAnimation(dt);
        return 0;
    }
    bool done() const override { return mDone; }
    void restart() override { mDone = false; }

private:
    bool mDone = false;
};

void ProgressBar::changeValue(double v) {
    if (v == mValue) {
        return;
    }
    mValue = v;
    emit({.name = WidgetEvents::ValueChanged});
}

void ProgressBar::setValue(double v) {
    // Stops first, or the next frame would pull the new value back towards the old target.
    stopAnimation();
    changeValue(v);
}

double ProgressBar::getPercent() const {
    if (mMax <= 0) {
        return 0;
    }
    return std::clamp(mValue / mMax * 100, 0.0, 100.0);
}

void ProgressBar::setFraction(double f) {
    // NaN reads as empty.
    setValue((f >= 0 ? std::min(f, 1.0) : 0.0) * std::max(mMax, 0.0));
}

void ProgressBar::setAnimationEnabled(bool on) {
    mAnimated = on;
    if (!on) {
        stopAnimation();
    }
}

void ProgressBar::setTargetValue(double v) {
    if (!mAnimated || mSpeed <= 0 || actionManager() == nullptr) {
        setValue(v);
        return;
    }
    mTarget = v;
    // A running action is kept and only its target replaced, so the bar carries on from its
    // current value.
    if (!mAnimation) {
        mAnimation = runAction(std::make_unique<ProgressBarAnimation>());
    }
}

void ProgressBar::stopAnimation() {
    mTarget.reset();
    if (mAnimation) {
        stopAction(*mAnimation);
        mAnimation.reset();
    }
}

bool ProgressBar::advanceAnimation(double dt) {
    if (!mTarget) {
        mAnimation.reset();
        return true;
    }
    const double target = *mTarget;
    const double stepBy = mSpeed * dt;
    // The step is cut off at the target, so the exact comparison below works: value 10, target 12,
    // speed 60 and dt 0.05 would reach 13 but give 12.
    const double next = mValue < target ? std::min(target, mValue + stepBy) : std::max(target, mValue - stepBy);
    const bool reached = next == target;
    if (reached) {
        // Cleared first: a ValueChanged handler may start the next animation.
        mTarget.reset();
        mAnimation.reset();
    }
    changeValue(next);
    return reached;
}

Widget::Ptr ProgressBar::cloneSelf() const {
    auto copy = std::shared_ptr<ProgressBar>(new ProgressBar(*this));
    // The action id belongs to the original's run, so the copy drops it along with the target and
    // stands still at the copied value.
    copy->mTarget.reset();
    copy->mAnimation.reset();
    return copy;
}

} // namespace engine
