// One event with an int argument to 100 listeners on the global bus, against a vector of
// std::function called in a loop; and one dispatch whose listener adds and removes 10,000
// distinct listeners of the type being dispatched, against the same inserts and erases on an
// unordered_set. DebugEvent is on as shipped, with no collection running; the budget switch
// is off (no timer service, so the budget branch is taken and finds nothing to measure).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "BenchClient.h"
#include "core/global/GlobalEventSet.h"

namespace {

inline constexpr EventName<int> EV_BENCH{"EV_BENCH"};
inline constexpr EventName<> EV_CHURN{"EV_CHURN"};

struct Listener : Lifetime {
    long sum = 0;
    void onValue(int v) { sum += v; }
    void onChurn() {}
};

void BM_Dispatch100_Bus(benchmark::State& state) {
    BenchClient client;
    client.ctx().createGlobalEventSet();
    GlobalEventSet& bus = client.ctx().globalEvents();
    std::vector<Listener> owners(100);
    for (Listener& l : owners) {
        bus.addEventListener<&Listener::onValue>(EV_BENCH, &l);
    }
    for (auto _ : state) {
        bus.dispatchEvent(EV_BENCH, 1);
    }
    benchmark::DoNotOptimize(owners[0].sum);
}
BENCHMARK(BM_Dispatch100_Bus);

void BM_Dispatch100_FunctionVectorBaseline(benchmark::State& state) {
    std::vector<Listener> owners(100);
    std::vector<std::function<void(int)>> calls;
    for (Listener& l : owners) {
        calls.emplace_back([&l](int v) { l.onValue(v); });
    }
    for (auto _ : state) {
        for (auto& f : calls) {
            f(1);
        }
    }
    benchmark::DoNotOptimize(owners[0].sum);
}
BENCHMARK(BM_Dispatch100_FunctionVectorBaseline);

struct Churner : Lifetime {
    GlobalEventSet* bus = nullptr;
    std::vector<Listener>* others = nullptr;
    void onChurn() {
        for (Listener& l : *others) {
            bus->addEventListener<&Listener::onChurn>(EV_CHURN, &l);
            bus->removeEventListener<&Listener::onChurn>(EV_CHURN, &l);
        }
    }
};

void BM_AddRemove10000DuringDispatch_Bus(benchmark::State& state) {
    BenchClient client;
    client.ctx().createGlobalEventSet();
    GlobalEventSet& bus = client.ctx().globalEvents();
    std::vector<Listener> others(10000);
    Churner churner;
    churner.bus = &bus;
    churner.others = &others;
    bus.addEventListener<&Churner::onChurn>(EV_CHURN, &churner);
    for (auto _ : state) {
        bus.dispatchEvent(EV_CHURN);
    }
}
BENCHMARK(BM_AddRemove10000DuringDispatch_Bus);

void BM_AddRemove10000_UnorderedSetBaseline(benchmark::State& state) {
    std::vector<Listener> others(10000);
    std::unordered_set<const void*> set;
    for (auto _ : state) {
        for (Listener& l : others) {
            set.insert(&l);
            set.erase(&l);
        }
    }
    benchmark::DoNotOptimize(set.size());
}
BENCHMARK(BM_AddRemove10000_UnorderedSetBaseline);

} // namespace

BENCHMARK_MAIN();
