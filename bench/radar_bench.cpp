// One 0.05 s tick of the radar's map page in a one-versus-many battle with 300 hostile players
// and 100 robot monsters: the enemy list (a hostility test of every actor), then the arrow, the
// view and the 400 enemy markers placed (`BM_RadarTick400`), against a plain loop converting
// the same 400 positions and setting the same 400 widget positions
// (`BM_RadarTick400_PlainBaseline`).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "BenchClient.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/Widget.h"
#include "game/miniMap/model/MiniMapGeometry.h"
#include "game/miniMap/view/MiniMapSceneInfoRadarView.h"
#include "game/role/PkModeConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"

namespace {

// Both benchmarks draw their input from the same two helpers, the scene record and the fixed-seed
// list of spots, so they work on identical coordinates. The radar case puts an own role and its
// opponents into a started client, opens the page, and then times nothing but repeated position
// checks. The baseline needs no client: it makes bare widgets up front and times only conversion
// and placement. Each reports a marker count, which shows whether the two did comparable work.
constexpr int kPlayers = 300;
constexpr int kMonsters = 100;

SceneBaseVo battleScene() {
    SceneBaseVo s;
    s.tid = 3422;
    s.type = SceneConst::SceneType::OneVsMany;
    s.resid = "3422";
    s.startPos = {76800, 77175};
    s.endPos = {89600, 88946};
    s.miniStartPos = {238, 0};
    s.miniEndPos = {1021, 720};
    return s;
}

// The fixed seed gives both benchmarks the same sequence within one build. The bounds repeat the
// start and end positions of the battle scene, so the two must change together or spots fall
// outside the map.
std::vector<engine::Vector3> makeSpots() {
    std::mt19937 rng(20261229);
    std::uniform_real_distribution<double> x(76800, 89600);
    std::uniform_real_distribution<double> z(77175, 88946);
    std::vector<engine::Vector3> spots;
    for (int i = 0; i < kPlayers + kMonsters; ++i) {
        spots.push_back({x(rng), 0, z(rng)});
    }
    return spots;
}

void BM_RadarTick400(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start or its loading did not end");
        return;
    }
    ModulesDefine& m = client.ctx().modules();
    auto& scene = m.get<SceneManager>();
    scene.setCurSceneBaseVo(battleScene());
    auto& own = m.get<RoleManager>().getRoleBaseVo();
    own.setID(1);
    own.setCamp(1);
    // The own side is camp 1 and every opponent below is camp 2, in both camp fields.
    own.setBattleCamp(1);
    own.setPkMode(PkModeConst::PK_MODE_ALL);
    Livething& role = scene.addThing(std::make_shared<Livething>(m.get<RoleManager>().getRoleBaseVoPtr()));
    role.setPosition({83000, 0, 83000});
    const auto spots = makeSpots();
    for (int i = 0; i < kPlayers; ++i) {
        auto vo = std::make_unique<PlayerLivethingVo>();
        // Player ids run from 100 to 399 and monster ids from 1000 to 1099, clear of the own
        // role's id 1. More than 900 players would run into the monster ids.
        vo->setID(100 + i);
        vo->setCamp(2);
        vo->setBattleCamp(2);
        vo->setPosition(spots[i]);
        scene.addSceneObjectData(std::move(vo), LivethingConst::Player);
    }
    for (int i = 0; i < kMonsters; ++i) {
        auto vo = std::make_unique<MonsterLivethingVo>();
        vo->setID(1000 + i);
        vo->setCamp(2);
        vo->setBattleCamp(2);
        vo->setIsRobot(true);
        // Monsters take the spots after the players' share: monster 0 gets spots[300] and monster
        // 99 gets spots[399].
        vo->setPosition(spots[kPlayers + i]);
        scene.addSceneObjectData(std::move(vo), LivethingConst::Monster);
    }
    MiniMapSceneInfoRadarView::Args args;
    args.width = 180;
    args.height = 180;
    auto* page = client.ctx().game().ui().open<MiniMapSceneInfoRadarView>(args);
    if (!page) {
        state.SkipWithError("the radar page did not open");
        return;
    }
    // The same number as the tid in the scene record.
    page->setMapId(3422);
    for (auto _ : state) {
        page->checkPos();
        benchmark::ClobberMemory();
    }
    state.counters["markers"] = static_cast<double>(page->getEnemyThingWidgets().size());
}
BENCHMARK(BM_RadarTick400)->Unit(benchmark::kMicrosecond);

void BM_RadarTick400_PlainBaseline(benchmark::State& state) {
    const SceneBaseVo scene = battleScene();
    const auto spots = makeSpots();
    std::vector<engine::Widget::Ptr> widgets;
    for (size_t i = 0; i < spots.size(); ++i) {
        // Widgets are created before the timed loop, so their allocation is not measured.
        widgets.push_back(engine::Widget::create());
    }
    const engine::Size picture{1280, 720};
    for (auto _ : state) {
        for (size_t i = 0; i < spots.size(); ++i) {
            widgets[i]->setPosition(MiniMapGeometry::getShowPosByRealPos(scene, picture, spots[i].x, spots[i].z));
        }
        // Makes the compiler treat the written positions as observed, so it cannot drop the
        // stores.
        benchmark::ClobberMemory();
    }
    state.counters["markers"] = static_cast<double>(widgets.size());
}
BENCHMARK(BM_RadarTick400_PlainBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
