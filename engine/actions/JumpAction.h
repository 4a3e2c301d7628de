#pragma once
#include <cmath>

#include "engine/actions/ToByAction.h"

namespace engine {

// Jumps the target to a point or by an offset in arcs: each of the `jumps` hops rises to
// `height` above the straight path, in the target's up direction (smaller y on widgets).
class JumpAction : public ToByAction {
public:
    JumpAction(double duration, Mode mode, Vector3 value, double height, int jumps)
        : ToByAction(duration, mode, value), mHeight(height), mJumps(jumps > 0 ? jumps : 1) {}

    void update(const ActionRun& run, double p) override {
        double hop = p * mJumps;
        double frac = p >= 1 ? 0 : hop - std::floor(hop);
        Vector3 v = at(p);
        v.y += mHeight * 4 * frac * (1 - frac) * mUp;
        write(run.target, v);
    }

protected:
    Vector3 read(const ActionTarget& t) const override { return t.getPosition3D(); }
    void write(ActionTarget& t, Vector3 v) const override { t.setPosition3D(v); }
    void start(ActionTarget& t) override {
        ToByAction::start(t);
        mUp = t.yGrowsDown() ? -1 : 1;
    }

private:
    double mHeight;
    int mJumps;
    double mUp = 1;
};

} // namespace engine
