#include "engine/app/FrameBudget.h"

#include <chrono>
#include <mutex>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace engine {

namespace costclock {

std::atomic<int> gTscUsable{0};
TscScale gTscScale{};

namespace {

int64_t systemSteadyMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

#if defined(__x86_64__)
// The counter's rate over half a millisecond of the steady clock. Each end of the span is a
// steady reading between two counter readings; an end whose counter readings lie far apart
// (the thread was put aside) spoils the measure, which is then taken again.
bool measureTsc(TscScale& out) {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(0x80000007, &a, &b, &c, &d) || !(d & (1u << 8))) {
        return false; // no invariant counter
    }
    for (int attempt = 0; attempt < 5; ++attempt) {
        uint64_t t0a = __builtin_ia32_rdtsc();
        auto s0 = std::chrono::steady_clock::now();
        uint64_t t0b = __builtin_ia32_rdtsc();
        auto s1 = s0;
        while (s1 - s0 < std::chrono::microseconds(500)) {
            s1 = std::chrono::steady_clock::now();
        }
        uint64_t t1a = __builtin_ia32_rdtsc();
        auto s2 = std::chrono::steady_clock::now();
        uint64_t t1b = __builtin_ia32_rdtsc();
        double ticks = (double(t1a) + double(t1b)) / 2 - (double(t0a) + double(t0b)) / 2;
        double micros = std::chrono::duration<double, std::micro>(s2 - s0).count();
        double spread = double(t0b - t0a) + double(t1b - t1a);
        if (ticks <= 0 || micros <= 0 || spread > ticks / 2000) {
            continue;
        }
        double ticksPerMicro = ticks / micros;
        if (ticksPerMicro < 100 || ticksPerMicro > 20000) {
            return false; // not a plausible rate: 100 MHz to 20 GHz
        }
        out.tsc0 = t0b;
        out.micros0 = std::chrono::duration_cast<std::chrono::microseconds>(s0.time_since_epoch()).count();
        out.microsPerTick = 1 / ticksPerMicro;
        return true;
    }
    return false;
}
#endif

} // namespace

int64_t steadyMicros() {
#if defined(__x86_64__)
    if (gTscUsable.load(std::memory_order_acquire) == 0) {
        static std::once_flag once;
        std::call_once(once, [] { gTscUsable.store(measureTsc(gTscScale) ? 1 : 2, std::memory_order_release); });
    }
#endif
    return systemSteadyMicros();
}

} // namespace costclock

void FrameBudgetProbe::start() {
    if (mClock) {
        mStart = mClock->nowMicros();
        mStarted = true;
    }
}

bool FrameBudgetProbe::exceeded() const {
    if (!mClock || !mStarted) {
        return false;
    }
    return static_cast<double>(mClock->nowMicros() - mStart) > budgetMicros();
}

} // namespace engine
