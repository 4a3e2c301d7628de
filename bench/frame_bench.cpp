// One whole frame of the started client, for the record (it has no baseline): the frame
// callback (timers, coroutines, one network poll), UI, actions and the scheduler, on the
// shipped resources with the loading run to its end first. The frames the loading takes are
// printed once and kept as a counter.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "BenchClient.h"
#include "Entry.h"
#include "core/global/ModulesDefine.h"
#include "game/loading/LoadingController.h"

namespace {

void BM_StartedClientFrame(benchmark::State& state) {
    BenchClient client;
    if (!Entry::load(client.ctx())) {
        state.SkipWithError("the client did not start");
        return;
    }
    engine::App& app = client.engine().app();
    auto& loading = client.ctx().modules().get<LoadingController>("LoadingController");
    int loadingFrames = 0;
    while (loading.isLoading() && loadingFrames < 10000) {
        app.runFrame();
        ++loadingFrames;
    }
    if (loading.isLoading()) {
        state.SkipWithError("the loading did not end");
        return;
    }
    static bool printed = false;
    if (!printed) {
        std::printf("loading took %d frames (%zu steps)\n", loadingFrames, loading.progressMax());
        printed = true;
    }
    for (auto _ : state) {
        app.runFrame();
    }
    state.counters["loading frames"] = loadingFrames;
}
BENCHMARK(BM_StartedClientFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
