/*
 * Fills a stretch of time: update leaves the target alone, so only the duration counts.
 */
#pragma once
#include "engine/actions/Action.h"

namespace engine {

// Waits.
class DelayTime : public IntervalAction {
public:
    explicit DelayTime(double duration) : IntervalAction(duration) {}
    void update(const ActionRun&, double) override {}
};

} // namespace engine
