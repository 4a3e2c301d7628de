// The timer service's update against a plain priority-queue timer loop, and its frame timers
// against a vector of std::function called in a loop. Clock step 16 ms per update; the
// interval timers have a period of 1.6 s spread over 100 phases, so 1% fire per update.
// DebugTimer is on as shipped, with no collection running; the budget switch is off.
#include <benchmark/benchmark.h>

#include <functional>
#include <queue>
#include <vector>

#include "BenchClient.h"
#include "core/common/Timer.h"

namespace {

constexpr int kIntervalTimers = 10000;
constexpr int kPhases = 100;
constexpr int kStepMs = 16;
constexpr int kFrameTimers = 1000;

struct Counter : Lifetime {
    long hits = 0;
    void onTick() { ++hits; }
    void onFrame(double) { ++hits; }
};

void BM_IntervalTimers_Service(benchmark::State& state) {
    BenchClient client;
    Timer timer(client.ctx());
    Counter c;
    for (int p = 0; p < kPhases; ++p) {
        for (int i = 0; i < kIntervalTimers / kPhases; ++i) {
            timer.addTimer(1.6, &Counter::onTick, &c);
        }
        client.clock().advanceMs(kStepMs);
    }
    for (auto _ : state) {
        client.clock().advanceMs(kStepMs);
        timer.update(kStepMs / 1000.0);
    }
    state.counters["fired/update"] = double(c.hits) / double(state.iterations());
}
BENCHMARK(BM_IntervalTimers_Service);

void BM_IntervalTimers_PriorityQueueBaseline(benchmark::State& state) {
    using Due = std::pair<double, int>;
    std::priority_queue<Due, std::vector<Due>, std::greater<>> queue;
    Counter c;
    double now = 0;
    for (int p = 0; p < kPhases; ++p) {
        for (int i = 0; i < kIntervalTimers / kPhases; ++i) {
            queue.emplace(now + 1600, p * 1000 + i);
        }
        now += kStepMs;
    }
    for (auto _ : state) {
        now += kStepMs;
        while (queue.top().first <= now) {
            Due d = queue.top();
            queue.pop();
            c.onTick();
            queue.emplace(d.first + 1600, d.second);
        }
    }
    state.counters["fired/update"] = double(c.hits) / double(state.iterations());
}
BENCHMARK(BM_IntervalTimers_PriorityQueueBaseline);

void BM_FrameTimers_Service(benchmark::State& state) {
    BenchClient client;
    Timer timer(client.ctx());
    Counter c;
    for (int i = 0; i < kFrameTimers; ++i) {
        timer.addFrameTimer<&Counter::onFrame>(&c);
    }
    for (auto _ : state) {
        timer.update(kStepMs / 1000.0);
    }
    benchmark::DoNotOptimize(c.hits);
}
BENCHMARK(BM_FrameTimers_Service);

void BM_FrameTimers_FunctionVectorBaseline(benchmark::State& state) {
    Counter c;
    std::vector<std::function<void(double)>> calls;
    for (int i = 0; i < kFrameTimers; ++i) {
        calls.emplace_back([&c](double dt) { c.onFrame(dt); });
    }
    for (auto _ : state) {
        for (auto& f : calls) {
            f(kStepMs / 1000.0);
        }
    }
    benchmark::DoNotOptimize(c.hits);
}
BENCHMARK(BM_FrameTimers_FunctionVectorBaseline);

} // namespace

BENCHMARK_MAIN();
