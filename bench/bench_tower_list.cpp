// The trial tower's floor model: building it from the 400-row floor table and listing the floors
// of the tower tab at max floor 390, against a baseline that copies the same rows (with their
// star texts) into a std::map keyed by floor and walks it for the same list. The model builds a
// star text when it is first read, so its run makes none.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "TowerProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/duplicate/model/vo/DupStarVo.h"

namespace {

void BM_TowerModel(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start or its loading did not end");
        return;
    }
    google::protobuf::RepeatedPtrField<TowerProtocol::pt_tower_floor> floors;
    google::protobuf::RepeatedPtrField<TowerProtocol::pt_tower_attr> attrs;
    for (auto _ : state) {
        TowersManager model(client.ctx());
        model.parseTowerInfoListMsg(0, 0, 390, floors, 0, attrs);
        auto list = model.getTowerList();
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_TowerModel)->Unit(benchmark::kMicrosecond);

// Baseline: each row copied into a plain record in a std::map, the list walked from it.
struct Floor {
    int64_t dupId = 0, next = 0, boss = 0, fight = 0, type = 0, val = 0, access = 0;
    bool super = false;
    std::map<int, std::string> stars;
};

void BM_MapBaseline(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start or its loading did not end");
        return;
    }
    for (auto _ : state) {
        std::map<int64_t, Floor> byFloor;
        ConfigManager::forEachRow("dup_tower_config", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
            Floor f;
            f.dupId = key.asNumber().value_or(0);
            f.next = row.getInt("next_dup_id");
            f.boss = row.getInt("bossTid");
            f.fight = row.getInt("fight");
            f.type = row.getInt("recommend_type");
            f.val = row.getInt("val");
            f.access = row.getInt("access_id");
            f.super = row.getInt("better_awards_tag") == 1;
            const cfg::View stars = row.getTable("stars");
            for (int level = 1; level <= 3 && stars; ++level) {
                if (cfg::View star = stars.getTable(int64_t(level))) {
                    DupStarVo vo;
                    vo.parseDesc(level, star);
                    f.stars[level] = vo.getDesc();
                }
            }
            byFloor[row.getInt("floor")] = std::move(f);
        });
        std::vector<const Floor*> list;
        for (const auto& [floor, f] : byFloor) {
            if (floor > 390 + 25) {
                break;
            }
            list.push_back(&f);
        }
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_MapBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
