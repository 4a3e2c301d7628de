#pragma once
#include "engine/actions/ToByAction.h"

namespace engine {

// Turns the target to angles or by angles (degrees), the 2D angle alone or all three.
// A turn "to" goes straight from the present angle to the given one, not the short way round.
class RotateAction : public ToByAction {
public:
    // In 2D only value.z counts (the 2D angle).
    RotateAction(double duration, Mode mode, bool in3D, Vector3 value)
        : ToByAction(duration, mode, in3D ? value : Vector3{0, 0, value.z}), m3D(in3D) {}

    // step(), for a manager that knows the kind: no virtual call but the target's setter.
    double stepRotate(const ActionRun& run, double dt) {
        return advance(run, dt, [&](double p) { RotateAction::write(run.target, at(p)); });
    }

protected:
    Vector3 read(const ActionTarget& t) const override {
        return m3D ? t.getRotation3D() : Vector3{0, 0, t.getRotation2D()};
    }
    void write(ActionTarget& t, Vector3 v) const override {
        if (m3D) {
            t.setRotation3D(v);
        } else {
            t.setRotation2D(v.z);
        }
    }

private:
    bool m3D;
};

} // namespace engine
