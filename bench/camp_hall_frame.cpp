// One frame of the open faction hall: the scan sweep over the six buildings and the field of
// view settling after the camera flight, both frame timers of the hall stage, run by the timer
// service; against a baseline that makes the same six scan-height writes and the one camera
// write without the timers. The stage should stay within three times the baseline.
#include <benchmark/benchmark.h>

#include <array>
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
    int frame = 0;
    for (auto _ : state) {
        // A new flight every second keeps the settle running.
        if (frame++ % 30 == 0) {
            stage->moveCamera();
        }
        timer.update(kFrame);
        benchmark::DoNotOptimize(stage->getScanHeight());
    }
    state.counters["buildings"] = double(CampHallConst::Map3dModelKey.size());
}
BENCHMARK(BM_CampHallFrame);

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

} // namespace

BENCHMARK_MAIN();
