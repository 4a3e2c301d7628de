#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/ActionTarget.h"

namespace engine {

// Fades the target's opacity to a value.
class FadeTo : public IntervalAction {
public:
    FadeTo(double duration, double opacity) : IntervalAction(duration), mTo(opacity) {}
    void update(const ActionRun& run, double p) override { run.target.setOpacity(lerp(mFrom, mTo, p)); }
    // step(), for a manager that knows the kind: no virtual call but the target's setter.
    double stepFade(const ActionRun& run, double dt) {
        return advance(run, dt, [&](double p) { FadeTo::update(run, p); });
    }

protected:
    void start(ActionTarget& t) override { mFrom = t.getOpacity(); }

private:
    double mFrom = 0;
    double mTo;
};

} // namespace engine
