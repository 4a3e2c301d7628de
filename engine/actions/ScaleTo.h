#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/ActionTarget.h"

namespace engine {

// Scales the target to a value on all three axes.
class ScaleTo : public IntervalAction {
public:
    ScaleTo(double duration, Vec3 to) : IntervalAction(duration), mTo(to) {}
    void update(const ActionRun& run, double p) override { run.target.setScale3D(mFrom + (mTo - mFrom) * p); }

protected:
    void start(ActionTarget& t) override { mFrom = t.getScale3D(); }

private:
    Vec3 mFrom;
    Vec3 mTo;
};

} // namespace engine
