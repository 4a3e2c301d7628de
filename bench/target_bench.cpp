// The scene queries of the target choice over 200 actors (players, pets and monsters mixed,
// their hit shapes in the scene's index, spread over 4,000 by 4,000 units): one fan of 120
// degrees out to 600 and one cylinder of 300 around the own role per iteration through
// `SelectTargetUtil`, against the same circle and fan tests over a plain vector of structs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "BenchClient.h"
#include "engine/app/App.h"
#include "Entry.h"
#include "core/global/ModulesDefine.h"
#include "engine/math/Shapes.h"
#include "game/fight/utils/SelectTargetUtil.h"
#include "game/loading/LoadingController.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"

namespace {

constexpr int kActors = 200;
constexpr double kSpan = 4000;
constexpr double kFanRadius = 600;
constexpr double kFanAngle = 120;
constexpr double kCircleRadius = 300;

struct Spot {
    engine::Vector3 pos;
    double volume = 0;
};

std::vector<Spot> makeSpots() {
    std::mt19937 rng(20261229);
    std::uniform_real_distribution<double> coord(-kSpan / 2, kSpan / 2);
    std::uniform_real_distribution<double> vol(15, 40);
    std::vector<Spot> spots;
    for (int i = 0; i < kActors; ++i) {
        spots.push_back({{coord(rng), 0, coord(rng)}, vol(rng)});
    }
    return spots;
}

void BM_SceneQueries200(benchmark::State& state) {
    BenchClient client;
    if (!Entry::load(client.ctx())) {
        state.SkipWithError("the client did not start");
        return;
    }
    // The features load in the loading steps.
    auto& loading = client.ctx().modules().get<LoadingController>("LoadingController");
    for (int i = 0; i < 10000 && loading.isLoading(); ++i) {
        client.engine().app().runFrame();
    }
    if (loading.isLoading()) {
        state.SkipWithError("the loading did not end");
        return;
    }
    ModulesDefine& m = client.ctx().modules();
    auto& scene = m.get<SceneManager>();
    m.get<RoleManager>().getRoleBaseVo().setID(1);
    Livething& role = scene.addThing(std::make_shared<Livething>(m.get<RoleManager>().getRoleBaseVoPtr()));
    role.setPosition({0, 0, 0});
    const LivethingConst::LivethingType kinds[] = {LivethingConst::Player, LivethingConst::Pet,
                                                   LivethingConst::Monster};
    const auto spots = makeSpots();
    for (int i = 0; i < kActors; ++i) {
        auto vo = std::make_unique<LivethingVo>(100 + i, kinds[i % 3]);
        vo->setPosition(spots[i].pos);
        Livething& t = scene.addSceneObjectData(std::move(vo), kinds[i % 3]);
        t.setVolume(spots[i].volume);
    }
    const auto& select = m.get<SelectTargetUtil>();
    std::vector<int64_t> fan;
    std::vector<int64_t> circle;
    const engine::Vector3 p = role.getPosition();
    for (auto _ : state) {
        select.aafQuerySceneObject(p, p + engine::Vector3{0, 0, 50}, kFanAngle, kFanRadius, fan);
        select.aacQuerySceneObject(p, kCircleRadius, circle);
        benchmark::DoNotOptimize(fan.data());
        benchmark::DoNotOptimize(circle.data());
    }
    state.counters["fan hits"] = static_cast<double>(fan.size());
    state.counters["circle hits"] = static_cast<double>(circle.size());
}
BENCHMARK(BM_SceneQueries200)->Unit(benchmark::kNanosecond);

// The same two shapes tested against every actor of a plain vector, keeping the hits.
void BM_SceneQueries200_PlainLoopBaseline(benchmark::State& state) {
    struct Actor {
        int64_t id;
        engine::Cylinder shape;
    };
    // The own role at the origin is in the index too.
    std::vector<Actor> actors{{0, {{0, 0, 0}, 0, 200}}};
    const auto spots = makeSpots();
    for (int i = 0; i < kActors; ++i) {
        actors.push_back({i + 1, {spots[i].pos, spots[i].volume, 200}});
    }
    const engine::Fan fanShape{{0, 0, 0}, {0, 0, 1}, kFanAngle, kFanRadius, 500};
    const engine::Cylinder circleShape{{0, 0, 0}, kCircleRadius, 500};
    std::vector<int64_t> fan;
    std::vector<int64_t> circle;
    for (auto _ : state) {
        fan.clear();
        circle.clear();
        for (const Actor& a : actors) {
            if (engine::shapes::intersects(a.shape, fanShape)) {
                fan.push_back(a.id);
            }
        }
        for (const Actor& a : actors) {
            if (engine::shapes::intersects(a.shape, circleShape)) {
                circle.push_back(a.id);
            }
        }
        benchmark::DoNotOptimize(fan.data());
        benchmark::DoNotOptimize(circle.data());
    }
    state.counters["fan hits"] = static_cast<double>(fan.size());
    state.counters["circle hits"] = static_cast<double>(circle.size());
}
BENCHMARK(BM_SceneQueries200_PlainLoopBaseline)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
