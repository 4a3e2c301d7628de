#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/ActionTarget.h"

namespace engine {

// Moves the target to a point or by an offset, in 2D (x, y; z kept) or in 3D.
class MoveAction : public IntervalAction {
public:
    enum class Mode { To, By };
    MoveAction(double duration, Mode mode, bool in3D, Vec3 value)
        : IntervalAction(duration), mMode(mode), m3D(in3D), mValue(value) {}

    void update(const ActionRun& run, double p) override {
        Vec3 at = mFrom + mDelta * p;
        if (m3D) {
            run.target.setPosition3D(at);
        } else {
            run.target.setPosition2D({at.x, at.y});
        }
    }

protected:
    void start(ActionTarget& t) override {
        if (m3D) {
            mFrom = t.getPosition3D();
        } else {
            Vec2 p = t.getPosition2D();
            mFrom = {p.x, p.y, 0};
        }
        mDelta = mMode == Mode::By ? mValue : mValue - mFrom;
        if (!m3D) {
            mDelta.z = 0;
        }
    }

private:
    Mode mMode;
    bool m3D;
    Vec3 mValue;
    Vec3 mFrom;
    Vec3 mDelta;
};

} // namespace engine
