/*
 * Blends width and height separately from the size read at the start to the given one; a target
 * that keeps the default setSize2D is unaffected.
 */
#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/ActionTarget.h"

namespace engine {

// Changes the target's size to a value.
class ResizeTo : public IntervalAction {
public:
    ResizeTo(double duration, Size to) : IntervalAction(duration), mTo(to) {}
    void update(const ActionRun& run, double p) override {
        run.target.setSize2D({lerp(mFrom.width, mTo.width, p), lerp(mFrom.height, mTo.height, p)});
    }

protected:
    void start(ActionTarget& t) override { mFrom = t.getSize2D(); }

private:
    Size mFrom;
    Size mTo;
};

} // namespace engine
