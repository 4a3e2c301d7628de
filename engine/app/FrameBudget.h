#pragma once
#include <atomic>
#include <cstdint>

namespace engine {

// The clock that measures how long a piece of work took. It is apart from the game clocks:
// those stand still in tests, and work measured on them would never overrun.
class CostClock {
public:
    virtual ~CostClock() = default;
    virtual int64_t nowMicros() = 0;
};

namespace costclock {
// The machine's time-stamp counter and its rate, measured once per process against the
// steady clock. gTscUsable is 1 where the counter runs at a constant rate (x86-64 with an
// invariant counter), 2 where it does not, 0 before it was looked at.
struct TscScale {
    uint64_t tsc0;
    int64_t micros0;
    double microsPerTick;
};
extern std::atomic<int> gTscUsable;
extern TscScale gTscScale;
// Looks at the counter when not done yet; answers the steady clock's reading.
int64_t steadyMicros();
} // namespace costclock

// The real one: a monotonic clock of the machine. It is read after every received packet,
// so it is read cheaply where the machine allows it: from the time-stamp counter, scaled to
// the steady clock, which costs a few nanoseconds where a system clock call costs tens.
class SteadyCostClock final : public CostClock {
public:
    int64_t nowMicros() override { return read(); }
    // The same reading without the virtual call.
    static int64_t read() {
#if defined(__x86_64__)
        if (costclock::gTscUsable.load(std::memory_order_acquire) == 1) {
            const costclock::TscScale& s = costclock::gTscScale;
            auto ticks = static_cast<int64_t>(__builtin_ia32_rdtsc() - s.tsc0);
            return s.micros0 + static_cast<int64_t>(static_cast<double>(ticks) * s.microsPerTick);
        }
#endif
        return costclock::steadyMicros();
    }
};

// A span on the machine's cost clock, started at construction: each `spent` reads the
// clock once and compares in its own units, with no conversion.
class SteadySpan {
public:
    explicit SteadySpan(int64_t micros) {
#if defined(__x86_64__)
        if (costclock::gTscUsable.load(std::memory_order_acquire) == 0) {
            costclock::steadyMicros(); // looks at the counter, once per process
        }
        if (costclock::gTscUsable.load(std::memory_order_acquire) == 1) {
            mTsc = true;
            mStart = static_cast<int64_t>(__builtin_ia32_rdtsc());
            mLength = static_cast<int64_t>(static_cast<double>(micros) / costclock::gTscScale.microsPerTick);
            return;
        }
#endif
        mStart = costclock::steadyMicros();
        mLength = micros;
    }
    bool spent() const {
#if defined(__x86_64__)
        if (mTsc) {
            return static_cast<int64_t>(__builtin_ia32_rdtsc()) - mStart >= mLength;
        }
#endif
        return costclock::steadyMicros() - mStart >= mLength;
    }

private:
    bool mTsc = false;
    int64_t mStart;
    int64_t mLength;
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
