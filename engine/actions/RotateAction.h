#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/ActionTarget.h"

namespace engine {

// Turns the target to angles or by angles (degrees), the 2D angle alone or all three.
// A turn "to" goes straight from the present angle to the given one, not the short way round.
class RotateAction : public IntervalAction {
public:
    enum class Mode { To, By };
    // In 2D only value.z counts (the 2D angle).
    RotateAction(double duration, Mode mode, bool in3D, Vec3 value)
        : IntervalAction(duration), mMode(mode), m3D(in3D), mValue(value) {}

    void update(const ActionRun& run, double p) override {
        Vec3 at = mFrom + mDelta * p;
        if (m3D) {
            run.target.setRotation3D(at);
        } else {
            run.target.setRotation2D(at.z);
        }
    }

protected:
    void start(ActionTarget& t) override {
        mFrom = m3D ? t.getRotation3D() : Vec3{0, 0, t.getRotation2D()};
        mDelta = mMode == Mode::By ? mValue : mValue - mFrom;
    }

private:
    Mode mMode;
    bool m3D;
    Vec3 mValue;
    Vec3 mFrom;
    Vec3 mDelta;
};

} // namespace engine
