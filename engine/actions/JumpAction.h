#pragma once
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionTarget.h"

namespace engine {

// Jumps the target to a point or by an offset in arcs: each of the `jumps` hops rises to
// `height` above the straight path, in the target's up direction (smaller y on widgets).
class JumpAction : public IntervalAction {
public:
    enum class Mode { To, By };
    JumpAction(double duration, Mode mode, Vec3 value, double height, int jumps)
        : IntervalAction(duration), mMode(mode), mValue(value), mHeight(height), mJumps(jumps > 0 ? jumps : 1) {}

    void update(const ActionRun& run, double p) override {
        double hop = p * mJumps;
        double frac = hop - std::floor(hop);
        if (p >= 1) {
            frac = 0;
        }
        double rise = mHeight * 4 * frac * (1 - frac) * mUp;
        Vec3 at = mFrom + mDelta * p;
        at.y += rise;
        run.target.setPosition3D(at);
    }

protected:
    void start(ActionTarget& t) override {
        mFrom = t.getPosition3D();
        mDelta = mMode == Mode::By ? mValue : mValue - mFrom;
        mUp = t.yGrowsDown() ? -1 : 1;
    }

private:
    Mode mMode;
    Vec3 mValue;
    double mHeight;
    int mJumps;
    Vec3 mFrom;
    Vec3 mDelta;
    double mUp = 1;
};

} // namespace engine
