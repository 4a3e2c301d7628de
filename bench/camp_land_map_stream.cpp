// The territory map's streaming on the shipped tables with its pools warm: one drag step (build
// the missing tiles of the square of half-size 15 around the centre, drop every tile beyond
// half-size 25), resting and while the centre moves a column a step; against a plain loop that
// visits the same 31 x 31 keys in an unordered_set. The drag step should stay within three
// times the baseline. The first load's batch of six columns is reported beside them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_set>

#include "BenchClient.h"
#include "core/framework/ViewArgs.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/campLand/CampLandMapConst.h"
#include "game/campLand/view/map/CampLandMapView.h"

namespace {

using Map = CampLandMapView;
using CampLandMapConst::GridPos;
constexpr GridPos kCentre{99996, 100005};

Map* openMap(BenchClient& client) {
    client.ctx().game().ui().openWith("CampLandMapView", nullptr, ViewArgs::typed(Map::Args{}));
    return client.ctx().game().ui().getView<Map>("CampLandMapView");
}

void BM_DragStepResting(benchmark::State& state) {
    BenchClient client;
    Map* map = client.startAndLoad() ? openMap(client) : nullptr;
    if (!map) {
        state.SkipWithError("the map did not open");
        return;
    }
    map->createSquare(kCentre, CampLandMapConst::CHECK_GRID_NUM);
    for (auto _ : state) {
        map->createSquare(kCentre, CampLandMapConst::CHECK_ADD_GRID_NUM);
        map->dropBeyond(kCentre, CampLandMapConst::CHECK_DEL_GRID_NUM);
    }
    state.counters["living"] = double(map->livingCount(Map::CacheType::Grid));
}
BENCHMARK(BM_DragStepResting);

void BM_DragStepMoving(benchmark::State& state) {
    BenchClient client;
    Map* map = client.startAndLoad() ? openMap(client) : nullptr;
    if (!map) {
        state.SkipWithError("the map did not open");
        return;
    }
    // Back and forth over 60 columns: each step builds a new column and drops an old one.
    map->createSquare(kCentre, CampLandMapConst::CHECK_GRID_NUM);
    int offset = 0;
    int dir = 1;
    for (auto _ : state) {
        offset += dir;
        if (offset == 60 || offset == 0) {
            dir = -dir;
        }
        const GridPos c{kCentre.x + offset, kCentre.y};
        map->createSquare(c, CampLandMapConst::CHECK_ADD_GRID_NUM);
        map->dropBeyond(c, CampLandMapConst::CHECK_DEL_GRID_NUM);
    }
    state.counters["living"] = double(map->livingCount(Map::CacheType::Grid));
}
BENCHMARK(BM_DragStepMoving);

void BM_FirstLoadBatch(benchmark::State& state) {
    BenchClient client;
    Map* map = client.startAndLoad() ? openMap(client) : nullptr;
    if (!map) {
        state.SkipWithError("the map did not open");
        return;
    }
    // Six columns of a square of half-size 20 (rows odd like the centre's), built from the
    // pools and dropped again.
    const GridPos far{kCentre.x + 200, kCentre.y};
    for (auto _ : state) {
        for (int32_t x = kCentre.x - 20; x < kCentre.x - 14; ++x) {
            for (int32_t y = kCentre.y - 20; y <= kCentre.y + 20; y += 2) {
                map->createTile(x, y);
            }
        }
        state.PauseTiming();
        map->dropBeyond(far, 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstLoadBatch);

void BM_PlainSquareVisit(benchmark::State& state) {
    std::unordered_set<uint64_t> keys;
    for (int32_t x = kCentre.x - 20; x <= kCentre.x + 20; ++x) {
        for (int32_t y = kCentre.y - 20; y <= kCentre.y + 20; ++y) {
            keys.insert(CampLandMapConst::gridKey(x, y));
        }
    }
    for (auto _ : state) {
        size_t found = 0;
        for (int32_t x = kCentre.x - 15; x <= kCentre.x + 15; ++x) {
            for (int32_t y = kCentre.y - 15; y <= kCentre.y + 15; ++y) {
                found += keys.count(CampLandMapConst::gridKey(x, y));
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PlainSquareVisit);

} // namespace

BENCHMARK_MAIN();
