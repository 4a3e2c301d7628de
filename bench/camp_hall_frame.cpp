// One frame of the open faction hall: the scan sweep over the six buildings and the field of
// view settling after the camera flight, both frame timers of the hall stage, run by the timer
// service with the started client's other frame timers (the flight's start between every 30
// frames is not timed); against a baseline that makes the same six scan-height writes and the
// one camera write without the timers. The stage should stay within three times the baseline.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>

#include "BenchClient.h"
#include "core/common/Timer.h"
#include "core/framework/TwoPhase.h"
#include "core/global/Game.h"
#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/view/View3DCampHallComponent.h"
#include "game/scene/URLManager.h"

namespace {

constexpr double kFrame = 1.0 / 30;

void BM_CampHallFrame(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start");
        return;
    }
    AppContext& ctx = client.ctx();
    engine::Widget::Ptr parent = engine::Widget::create("imgFsBg");
    client.engine().uiSystem().getRoot()->addChild(parent);
    StageParams p;
    p.parent = parent;
    p.scene = URLManager::getMapResURL("my_alliance");
    auto stage = framework::make<View3DCampHallComponent>(ctx, std::move(p), View3DCampHallComponent::Callbacks{});
    stage->active();
    for (const auto& b : CampHallConst::Map3dModelKey) {
        stage->setBuildingState(std::string(b.key), CampHallConst::BuildingState::Red);
    }
    Timer& timer = ctx.game().timer();
    // A new flight each second keeps the settle running. Starting it is not a frame's work:
    // an iteration is the 30 frames after a start, timed alone; `frame` is the time of one.
    constexpr int kFramesPerFlight = 30;
    for (auto _ : state) {
        stage->moveCamera();
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < kFramesPerFlight; ++f) {
            timer.update(kFrame);
            benchmark::DoNotOptimize(stage->getScanHeight());
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
    state.counters["frame"] = benchmark::Counter(double(kFramesPerFlight),
                                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["buildings"] = double(CampHallConst::Map3dModelKey.size());
    state.counters["frame_timers"] = double(timer.frameTimerCount());
}
BENCHMARK(BM_CampHallFrame)->UseManualTime();

void BM_PlainHallWrites(benchmark::State& state) {
    std::array<View3DCampHallComponent::Look, 6> looks{};
    engine::Camera::Ptr camera = engine::Camera::create("main");
    double height = 0;
    double fov = 45;
    for (auto _ : state) {
        height = height < 400 ? height + 250 * kFrame : 0;
        for (auto& look : looks) {
            look.scanHeight = height;
        }
        fov = fov > 40 ? fov - 5 * kFrame : 45;
        camera->setFov(fov);
        benchmark::DoNotOptimize(looks.data());
    }
    state.counters["buildings"] = double(looks.size());
}
BENCHMARK(BM_PlainHallWrites);

// The floor under the hall frame: a timer service of its own with the hall's two frame timers
// only, whose callbacks write one field each. What the hall pays the service each frame is at
// least this.
struct IdleFrames : Lifetime {
    double last = 0;
    void onFrame(double dt) { last = dt; }
};

void BM_TwoIdleFrameTimers(benchmark::State& state) {
    BenchClient client;
    Timer timer(client.ctx());
    IdleFrames fov;
    IdleFrames scan;
    timer.addFrameTimer<&IdleFrames::onFrame>(&fov);
    timer.addFrameTimer<&IdleFrames::onFrame>(&scan);
    for (auto _ : state) {
        timer.update(kFrame);
        benchmark::DoNotOptimize(fov.last);
        benchmark::DoNotOptimize(scan.last);
    }
    state.counters["frame_timers"] = double(timer.frameTimerCount());
}
BENCHMARK(BM_TwoIdleFrameTimers);

} // namespace

BENCHMARK_MAIN();
