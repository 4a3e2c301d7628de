// The territory mini map's refresh on one centre change in the small mode, over the shipped
// tables with the marker pool warm: every marker back to the pool, then the window (about 91
// columns by 78 odd rows) walked for the stations' icon tiles and their markers placed again.
// Against a plain loop over the same grid cells doing one std::unordered_map<uint64_t, int>::find
// each on a map of the icon tiles. The refresh should stay within twice the baseline.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_map>

#include "BenchClient.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/campLand/CampLandMapConst.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandMiniMapView.h"

namespace {

namespace G = CampLandMapConst;
// Every shipped station lies in the window around either centre.
constexpr G::GridPos kCentreA{100000, 100001};
constexpr G::GridPos kCentreB{100001, 100001};

// A started client with the mini map open.
struct MiniMap {
    BenchClient client;
    CampLandManager* land = nullptr;
    CampLandMiniMapView* view = nullptr;
    MiniMap() {
        if (client.startAndLoad()) {
            land = &client.ctx().modules().get<CampLandManager>();
            view = client.ctx().game().ui().open<CampLandMiniMapView>();
        }
    }
};

void BM_MiniMapCentreChange(benchmark::State& state) {
    MiniMap m;
    if (!m.view) {
        state.SkipWithError("the mini map did not open");
        return;
    }
    const engine::Vector2 posA = m.land->getMapPosition(kCentreA.x, kCentreA.y).value_or(engine::Vector2{});
    const engine::Vector2 posB = m.land->getMapPosition(kCentreB.x, kCentreB.y).value_or(engine::Vector2{});
    // The tables read and the markers cloned once, as the first centre does.
    m.view->onUpdataCenterGirdPosHandler(kCentreA, posA);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        m.view->onUpdataCenterGirdPosHandler(flip ? kCentreB : kCentreA, flip ? posB : posA);
        benchmark::DoNotOptimize(m.view->livingCount());
    }
    state.counters["markers"] = double(m.view->livingCount());
}
BENCHMARK(BM_MiniMapCentreChange);

void BM_PlainWindowFinds(benchmark::State& state) {
    MiniMap m;
    if (!m.view) {
        state.SkipWithError("the mini map did not open");
        return;
    }
    std::unordered_map<uint64_t, int> icons;
    for (const auto& [id, vo] : m.land->getAllStations()) {
        icons.emplace(G::gridKey(vo->getSubPostion()), int(id));
    }
    bool flip = false;
    int64_t hits = 0;
    for (auto _ : state) {
        flip = !flip;
        const G::GridRect rect = m.view->formatRectPosition(flip ? kCentreB : kCentreA);
        for (int64_t x = rect.up.x; x <= rect.bottom.x; ++x) {
            for (int64_t y = rect.up.y | 1; y <= rect.bottom.y; y += 2) {
                hits += icons.find(G::gridKey(x, y)) != icons.end();
            }
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits/iter"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_PlainWindowFinds);

} // namespace

BENCHMARK_MAIN();
