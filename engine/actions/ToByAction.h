#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/ActionTarget.h"

namespace engine {

// An action that takes one vector property of the target to a value or by an offset,
// straight from where it is when the action starts.
class ToByAction : public IntervalAction {
public:
    enum class Mode { To, By };
    ToByAction(double duration, Mode mode, Vector3 value) : IntervalAction(duration), mMode(mode), mValue(value) {}

    void update(const ActionRun& run, double p) override { write(run.target, at(p)); }

protected:
    Vector3 at(double p) const { return mFrom + mDelta * p; }
    virtual Vector3 read(const ActionTarget& t) const = 0;
    virtual void write(ActionTarget& t, Vector3 v) const = 0;
    void start(ActionTarget& t) override {
        mFrom = read(t);
        mDelta = mMode == Mode::By ? mValue : mValue - mFrom;
    }

private:
    Mode mMode;
    Vector3 mValue;
    Vector3 mFrom;
    Vector3 mDelta;
};

} // namespace engine
