// Advancing 10,000 running move actions by one frame of 1/45 s, against the baseline: a
// plain loop that interpolates 10,000 positions held in a flat array. The baseline is a
// floor of the cost (no targets, no action objects).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kCount = 10000;
constexpr double kFrame = 1.0 / 45;

void BM_ActionManagerMoves(benchmark::State& state) {
    engine::ActionManager manager;
    std::vector<engine::Node::Ptr> nodes;
    for (int i = 0; i < kCount; ++i) {
        auto n = engine::Node::create();
        n->setActionManager(&manager);
        // Long enough never to end while timed.
        n->runAction(engine::act::moveBy3D(1e9, {double(i), 1, 2}));
        nodes.push_back(n);
    }
    for (auto _ : state) {
        manager.update(kFrame);
    }
    benchmark::DoNotOptimize(nodes.back()->getPosition());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCount);
}

void BM_Baseline_PlainLerpLoop(benchmark::State& state) {
    struct Move {
        engine::Vector3 from, delta;
        double elapsed, duration;
    };
    std::vector<Move> moves;
    std::vector<engine::Vector3> positions(kCount);
    for (int i = 0; i < kCount; ++i) {
        moves.push_back({{}, {double(i), 1, 2}, 0, 1e9});
    }
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            Move& m = moves[static_cast<size_t>(i)];
            m.elapsed += kFrame;
            double p = m.elapsed < m.duration ? m.elapsed / m.duration : 1;
            positions[static_cast<size_t>(i)] = m.from + m.delta * p;
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(positions.back());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCount);
}

} // namespace

BENCHMARK(BM_ActionManagerMoves)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_PlainLerpLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
