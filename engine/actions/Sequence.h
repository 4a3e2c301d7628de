#pragma once
#include <memory>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Runs its actions one after another; lasts the sum of their durations.
class Sequence : public IntervalAction {
public:
    explicit Sequence(std::vector<std::unique_ptr<IntervalAction>> actions);
    void update(const ActionRun& run, double progress) override;

protected:
    void onRestart() override;

private:
    static double total(const std::vector<std::unique_ptr<IntervalAction>>& actions);
    std::vector<std::unique_ptr<IntervalAction>> mActions;
    std::vector<double> mStarts;
    size_t mFinished = 0; // actions before this one have had their end applied
};

} // namespace engine
