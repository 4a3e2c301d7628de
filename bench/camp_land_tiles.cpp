// The territory map's per-tile look-ups over a 41 x 41 square of the shipped tables (station
// tile, station by icon tile, main-city tile, map position: four per tile), against a plain
// loop of as many std::unordered_map<uint64_t, int>::find over four maps holding the same tiles.
// The model should stay within twice the baseline.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_map>

#include "BenchClient.h"
#include "core/global/ModulesDefine.h"
#include "game/campLand/CampLandMapConst.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"

namespace {

namespace G = CampLandMapConst;
// Faction 1's stations and the main cities of factions 1 and 2 lie in this square.
constexpr G::GridPos kCentre{99990, 100021};
constexpr int kHalf = G::CHECK_GRID_NUM;

void BM_CampLandTileLookups(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start");
        return;
    }
    auto& land = client.ctx().modules().get<CampLandManager>();
    // Tables and position cache filled once, as the map's first screen does.
    for (int32_t x = kCentre.x - kHalf; x <= kCentre.x + kHalf; ++x) {
        for (int32_t y = kCentre.y - kHalf; y <= kCentre.y + kHalf; ++y) {
            land.getMapPosition(x, y);
            land.getMainCityRangeInfo(x, y);
        }
    }
    int64_t hits = 0;
    for (auto _ : state) {
        for (int32_t x = kCentre.x - kHalf; x <= kCentre.x + kHalf; ++x) {
            for (int32_t y = kCentre.y - kHalf; y <= kCentre.y + kHalf; ++y) {
                hits += land.getRangeInfo(x, y) != nullptr;
                hits += land.getStationVoByMapIdx(x, y) != nullptr;
                hits += land.getMainCityRangeInfo(x, y) != nullptr;
                hits += land.getMapPosition(x, y).has_value();
            }
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits/iter"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_CampLandTileLookups);

void BM_PlainTileFinds(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start");
        return;
    }
    auto& land = client.ctx().modules().get<CampLandManager>();
    // Four maps as the model keeps them: station tiles, icon tiles, main-city tiles, positions.
    std::unordered_map<uint64_t, int> maps[4];
    for (const auto& [id, vo] : land.getAllStations()) {
        for (const G::GridPos& p : vo->getStationPointList()) {
            maps[0].emplace(G::gridKey(p), int(id));
        }
        maps[1].emplace(G::gridKey(vo->getSubPostion()), int(id));
    }
    for (int32_t x = kCentre.x - kHalf; x <= kCentre.x + kHalf; ++x) {
        for (int32_t y = kCentre.y - kHalf; y <= kCentre.y + kHalf; ++y) {
            if (land.getMainCityRangeInfo(x, y)) {
                maps[2].emplace(G::gridKey(x, y), 1);
            }
            if (y % 2 != 0) {
                maps[3].emplace(G::gridKey(x, y), 1);
            }
        }
    }
    int64_t hits = 0;
    for (auto _ : state) {
        for (int32_t x = kCentre.x - kHalf; x <= kCentre.x + kHalf; ++x) {
            for (int32_t y = kCentre.y - kHalf; y <= kCentre.y + kHalf; ++y) {
                const uint64_t key = G::gridKey(x, y);
                for (const auto& map : maps) {
                    hits += map.find(key) != map.end();
                }
            }
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits/iter"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_PlainTileFinds);

} // namespace

BENCHMARK_MAIN();
