// The watched-boss tick (`updateLastBornWatchInfo`) over 200 watched bosses of two modes,
// against a plain loop over a vector of {tid, reliveTime} that picks the same candidate.
// Every boss revives beyond the five-minute lead but one, so the whole list is walked.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "BenchClient.h"
#include "core/global/FeatureRegistry.h"
#include "core/global/GameManager.h"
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

int64_t reliveOf(int i) { return i == 150 ? kNow + 100 : kNow + 1000 + i; }

void BM_WatchTick_BossManager(benchmark::State& state) {
    BenchClient client;
    const bool started = client.startAndLoad([](AppContext& ctx) {
        FeatureRegistry r(ctx);
        r.model<WorldModel>();
        r.model<WildModel>();
        ctx.modules().initModel(WorldModel::kModuleName);
        ctx.modules().initModel(WildModel::kModuleName);
    });
    if (!started) {
        state.SkipWithError("the client did not start");
        return;
    }
    client.ctx().gameManager().setServerTime(kNow);
    ModulesDefine& m = client.ctx().modules();
    BossManager& boss = m.get<BossManager>();
    for (int i = 0; i < 2 * kPerMode; ++i) {
        BossBaseManager& mode = i < kPerMode ? static_cast<BossBaseManager&>(m.get<WorldModel>())
                                             : static_cast<BossBaseManager&>(m.get<WildModel>());
        mode.setBossStateCd(1000 + i, reliveOf(i));
        boss.onAddBornWatchHandler(BossManager::WatchParams{1000 + i, mode.getBossType()});
    }
    int64_t found = 0;
    for (auto _ : state) {
        const auto candidate = boss.updateLastBornWatchInfo();
        found += candidate ? candidate->id : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_WatchTick_BossManager);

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
