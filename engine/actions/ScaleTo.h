#pragma once
#include "engine/actions/ToByAction.h"

namespace engine {

// Scales the target to a value on all three axes.
class ScaleTo : public ToByAction {
public:
    ScaleTo(double duration, Vector3 to) : ToByAction(duration, Mode::To, to) {}

    // step(), for a manager that knows the kind: no virtual call but the target's setter.
    double stepScale(const ActionRun& run, double dt) {
        return advance(run, dt, [&](double p) { ScaleTo::write(run.target, at(p)); });
    }

protected:
    Vector3 read(const ActionTarget& t) const override { return t.getScale3D(); }
    void write(ActionTarget& t, Vector3 v) const override { t.setScale3D(v); }
};

} // namespace engine
