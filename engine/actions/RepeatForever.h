#pragma once
#include <memory>

#include "engine/actions/Action.h"

namespace engine {

// Runs an action again and again until stopped. Time left over at the end of one round goes
// into the next; an action of no duration runs once per frame.
class RepeatForever : public Action {
public:
    explicit RepeatForever(std::unique_ptr<IntervalAction> inner) : mInner(std::move(inner)) {}

    double duration() const override { return kEndless; }
    double step(const ActionRun& run, double dt) override;
    bool done() const override { return !mInner; }
    void restart() override;

private:
    std::unique_ptr<IntervalAction> mInner;
};

} // namespace engine
