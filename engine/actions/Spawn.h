#pragma once
#include <memory>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Runs its actions together; lasts as long as the longest.
class Spawn : public IntervalAction {
public:
    explicit Spawn(std::vector<std::unique_ptr<IntervalAction>> actions);
    void update(const ActionRun& run, double progress) override;

protected:
    void onRestart() override;

private:
    static double longest(const std::vector<std::unique_ptr<IntervalAction>>& actions);
    std::vector<std::unique_ptr<IntervalAction>> mActions;
};

} // namespace engine
