#pragma once
#include <array>

#include "engine/actions/Action.h"

namespace engine {

// The digital-glitch material effect on a model: headless it keeps its nine values and lasts
// its duration.
class DigitalGlitchAction : public IntervalAction {
public:
    DigitalGlitchAction(double duration, std::array<double, 9> values) : IntervalAction(duration), mValues(values) {}
    const std::array<double, 9>& values() const { return mValues; }
    void update(const ActionRun&, double) override {}

private:
    std::array<double, 9> mValues;
};

} // namespace engine
