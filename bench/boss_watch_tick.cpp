// The watched-boss tick (`updateLastBornWatchInfo`) over 200 watched bosses of two modes,
// against a plain loop over a vector of {tid, reliveTime} that picks the same candidate.
// Every boss revives beyond the five-minute lead but one, so a plain walk visits the whole list.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "BenchClient.h"
#include "core/global/FeatureRegistry.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "game/boss/BossUtil.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/boss/model/BossManager.h"
#include "game/scene/SceneConst.h"

namespace {

constexpr int kPerMode = 100;
constexpr int64_t kNow = 1767225600;

struct WorldModel : BossBaseManager {
    static constexpr std::string_view kModuleName = "WorldBossManager";
    explicit WorldModel(AppContext& ctx) : BossBaseManager(ctx) { mBossType = int(SceneConst::SceneType::WorldBoss); }
};
struct WildModel : BossBaseManager {
    static constexpr std::string_view kModuleName = "DevilSquareManager";
    explicit WildModel(AppContext& ctx) : BossBaseManager(ctx) {
        mBossType = int(SceneConst::SceneType::DevilSquare_Minion);
    }
};

template <class T>
void replaceRow(FeatureRegistry& r) {
    r.modules().Models.at(T::kModuleName).create = [](AppContext& ctx) {
        return ModulesDefine::Instance::of(std::make_unique<T>(ctx));
    };
}

int64_t reliveOf(int i) { return i == 150 ? kNow + 100 : kNow + 1000 + i; }

// Starts the client with the two modes and watches their 200 bosses.
struct WatchDesk {
    BenchClient client;
    BossManager* boss = nullptr;
    BossBaseManager* world = nullptr;
    bool start() {
        if (!client.startAndLoad([](AppContext& ctx) {
                // The shipped modes' rows make these plain managers in their place.
                FeatureRegistry r(ctx);
                replaceRow<WorldModel>(r);
                replaceRow<WildModel>(r);
            })) {
            return false;
        }
        client.ctx().gameManager().setServerTime(kNow);
        ModulesDefine& m = client.ctx().modules();
        boss = &m.get<BossManager>();
        world = &m.get<WorldModel>();
        for (int i = 0; i < 2 * kPerMode; ++i) {
            BossBaseManager& mode = i < kPerMode ? static_cast<BossBaseManager&>(m.get<WorldModel>())
                                                 : static_cast<BossBaseManager&>(m.get<WildModel>());
            mode.setBossStateCd(1000 + i, reliveOf(i));
            boss->onAddBornWatchHandler(BossManager::WatchParams{1000 + i, mode.getBossType()});
        }
        return true;
    }
};

void BM_WatchTick_BossManager(benchmark::State& state) {
    WatchDesk desk;
    if (!desk.start()) {
        state.SkipWithError("the client did not start");
        return;
    }
    int64_t found = 0;
    for (auto _ : state) {
        const auto candidate = desk.boss->updateLastBornWatchInfo();
        found += candidate ? candidate->id : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_WatchTick_BossManager);

// The first tick after a state report, which makes the index again (not held to the goal).
void BM_WatchTick_AfterStateReport(benchmark::State& state) {
    WatchDesk desk;
    if (!desk.start()) {
        state.SkipWithError("the client did not start");
        return;
    }
    int64_t found = 0;
    int64_t i = 0;
    for (auto _ : state) {
        desk.world->setBossStateCd(1000 + (i++ % kPerMode), kNow + 2000);
        const auto candidate = desk.boss->updateLastBornWatchInfo();
        found += candidate ? candidate->id : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_WatchTick_AfterStateReport);

void BM_WatchTick_VectorBaseline(benchmark::State& state) {
    struct Entry {
        int64_t tid;
        int64_t reliveTime;
    };
    std::vector<Entry> list;
    for (int i = 0; i < 2 * kPerMode; ++i) {
        list.push_back({1000 + i, reliveOf(i)});
    }
    int64_t found = 0;
    for (auto _ : state) {
        std::optional<Entry> candidate;
        for (const Entry& e : list) {
            if (e.reliveTime > 0 && e.reliveTime - kNow <= 300 &&
                (!candidate || e.reliveTime < candidate->reliveTime)) {
                candidate = e;
            }
        }
        found += candidate ? candidate->tid : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_WatchTick_VectorBaseline);

} // namespace

BENCHMARK_MAIN();
