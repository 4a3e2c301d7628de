#pragma once
#include <cstdint>

namespace engine {

// The clock that measures how long a piece of work took. It is apart from the game clocks:
// those stand still in tests, and work measured on them would never overrun.
class CostClock {
public:
    virtual ~CostClock() = default;
    virtual int64_t nowMicros() = 0;
};

// The real one: a monotonic clock of the machine.
class SteadyCostClock final : public CostClock {
public:
    int64_t nowMicros() override;
};

// One that moves only when told to, so that a test can make a callback take as long as it needs.
class ScriptedCostClock final : public CostClock {
public:
    int64_t nowMicros() override { return mNow; }
    void advanceMicros(int64_t micros) { mNow += micros; }
    void advanceMs(double ms) { mNow += static_cast<int64_t>(ms * 1000); }

private:
    int64_t mNow = 0;
};

// A frame-budget probe: started before a callback and asked afterwards whether the time spent
// exceeded the budget of a frame figure f, that is 1000 / f milliseconds.
class FrameBudgetProbe {
public:
    static constexpr double kDefaultFrame = 30;

    void setClock(CostClock* clock) { mClock = clock; }
    void setFrame(double frame) { mFrame = frame; }
    double frame() const { return mFrame; }
    double budgetMicros() const { return mFrame > 0 ? 1e6 / mFrame : 0; }

    void start();
    // Answers false when the probe has no clock or was never started.
    bool exceeded() const;

private:
    CostClock* mClock = nullptr;
    double mFrame = kDefaultFrame;
    int64_t mStart = 0;
    bool mStarted = false;
};

} // namespace engine
