// The treasure scene's trace panel: one 0.2-second tick with 200 monsters in the scene (every
// third one dead) and nothing changed since the last tick, against a walk over the same
// monster table that reads each actor's dead flag. Goal: within 2x the baseline.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchClient.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/boss/model/TreasureBossManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/singleBoss/view/TreasureBossTraceView.h"

namespace {

constexpr int kMonsters = 200;

// Shared setup of both benchmarks, so they run over the same monsters. The panel is held as a raw
// pointer that the desk never deletes.
struct TraceDesk {
    BenchClient client;
    TreasureBossTraceView* panel = nullptr;
    // Returns false if the client does not load, the panel does not open or the alive count is
    // off; callers must then leave the panel alone. The monsters and the trace data go in before
    // the panel opens.
    bool start() {
        if (!client.startAndLoad()) {
            return false;
        }
        AppContext& ctx = client.ctx();
        SceneManager& scene = ctx.modules().get<SceneManager>();
        for (int i = 0; i < kMonsters; ++i) {
            auto vo = std::make_unique<MonsterLivethingVo>();
            vo->setID(50000 + i);
            vo->setTid(3100001);
            vo->setHp(100, 100);
            // The vo is moved into the scene here, so the dead flag below has to be set through
            // the returned actor.
            Livething& m = scene.addSceneObjectData(std::move(vo), LivethingConst::Monster);
            if (i % 3 == 0) {
                m.getVo().setDead(true);
            }
        }
        ctx.modules().get<TreasureBossManager>().setTraceData(3100001, 4, 0);
        // The cast gives null if the opened view is of another type, which the next check turns
        // into a failed start.
        panel = dynamic_cast<TreasureBossTraceView*>(ctx.game().ui().open(TreasureBossTraceView::kModuleName));
        if (!panel) {
            return false;
        }
        // One tick runs untimed, so the timed ones find nothing changed since the last.
        panel->refreshTick();
        // Indices 0, 3, ... 198 are dead. The division rounds up: (200 + 2) / 3 = 67 dead, which
        // leaves 133 alive.
        return panel->getAliveCount() == kMonsters - (kMonsters + 2) / 3;
    }
};

void BM_TreasureTraceTick(benchmark::State& state) {
    TraceDesk desk;
    if (!desk.start()) {
        state.SkipWithError("the panel did not open over the monsters");
        return;
    }
    for (auto _ : state) {
        desk.panel->refreshTick();
        benchmark::DoNotOptimize(desk.panel->getAliveCount());
    }
}
BENCHMARK(BM_TreasureTraceTick);

void BM_TreasureTraceWalkBaseline(benchmark::State& state) {
    TraceDesk desk;
    if (!desk.start()) {
        state.SkipWithError("the panel did not open over the monsters");
        return;
    }
    const SceneManager& scene = desk.client.ctx().modules().get<SceneManager>();
    for (auto _ : state) {
        int alive = 0;
        // Counts afresh from the actors on each iteration and keeps nothing between them.
        for (const auto& [id, thing] : scene.getSceneObjectDic(LivethingConst::Monster)) {
            alive += thing->isDead() ? 0 : 1;
        }
        benchmark::DoNotOptimize(alive);
    }
}
BENCHMARK(BM_TreasureTraceWalkBaseline);

} // namespace

BENCHMARK_MAIN();
