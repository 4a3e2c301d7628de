// The scene queries of the target choice over 200 actors (players, pets and monsters mixed,
// their hit shapes in the scene's index, spread over 4,000 by 4,000 units): one fan of 120
// degrees out to 600 and one cylinder of 300 around the own role per iteration through
// `SelectTargetUtil`, against the same circle and fan tests over a plain vector of structs.
// Then one frame of target choice over the same actors: a pressed skill's target, a
// five-target fan skill's server list, the nearest and farthest in the facing fan and one tab
// step through `TargetController`, against the same distances, shape and flag tests, nearest
// picks and sort over plain structs.
// And one step of the auto-battle base strategy over 200 monsters (the keep-target check
// with nothing selected, then the search for the nearest attackable monster), against the
// same decision over a plain vector of the facts it reads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "BenchClient.h"
#include "engine/app/App.h"
#include "core/global/ModulesDefine.h"
#include "engine/math/Shapes.h"
#include "game/autoFight/AutoFightController.h"
#include "game/autoFight/ctrls/AutoFightBaseCtrl.h"
#include "game/fight/TargetController.h"
#include "game/fight/utils/SelectTargetUtil.h"
#include "game/role/PkModeConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/skill/model/SkillManager.h"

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
    // The features load in the loading steps.
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start or its loading did not end");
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

// ---- one frame of target choice

constexpr int64_t kPressedSkill = 1;
constexpr int64_t kFanSkill = 2;
constexpr double kOuter = 600;
constexpr double kInner = 200;
constexpr double kFanSkillAngle = 90;
constexpr int kFanSkillCount = 5;

// What every third actor is not: dead, unhittable or hidden from touch, in turn, so that the
// flag tests have something to refuse.
struct Flags {
    bool dead = false;
    bool canHit = true;
    bool touchable = true;
};
Flags flagsOf(int i) {
    Flags f;
    if (i % 7 == 3) {
        f.dead = true;
    } else if (i % 7 == 5) {
        f.canHit = false;
    } else if (i % 11 == 4) {
        f.touchable = false;
    }
    return f;
}

void BM_TargetFrame200(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start or its loading did not end");
        return;
    }
    ModulesDefine& m = client.ctx().modules();
    auto& scene = m.get<SceneManager>();
    scene.setCurSceneBaseVo(SceneBaseVo{1001, SceneConst::SceneType::Normal, false});
    RoleBaseVo& own = m.get<RoleManager>().getRoleBaseVo();
    own.setID(1);
    own.setCamp(1);
    own.setPkMode(PkModeConst::PK_MODE_ALL);
    Livething& role = scene.addThing(std::make_shared<Livething>(m.get<RoleManager>().getRoleBaseVoPtr()));
    role.setPosition({0, 0, 0});
    role.setDirection({0, 0, 1});
    const auto spots = makeSpots();
    for (int i = 0; i < kActors; ++i) {
        std::unique_ptr<LivethingVo> vo;
        LivethingConst::LivethingType kind = LivethingConst::Monster;
        switch (i % 3) {
        case 0:
            vo = std::make_unique<PlayerLivethingVo>();
            kind = LivethingConst::Player;
            break;
        case 1:
            vo = std::make_unique<LivethingVo>();
            kind = LivethingConst::Pet;
            break;
        default: vo = std::make_unique<MonsterLivethingVo>(); break;
        }
        vo->setID(100 + i);
        vo->setType(kind);
        vo->setCamp(2);
        vo->setPosition(spots[i].pos);
        const Flags f = flagsOf(i);
        vo->setDead(f.dead);
        vo->setCanHit(f.canHit);
        vo->setTouchAble(f.touchable);
        Livething& t = scene.addSceneObjectData(std::move(vo), kind);
        t.setVolume(spots[i].volume);
    }
    auto& skills = m.get<SkillManager>();
    auto addSkill = [&](int64_t id, SkillConst::AreaType area, double radius, int count) {
        SkillBaseVo::Data base;
        base.tid = id;
        base.resultType = SkillConst::ResultType::Enemy;
        base.hudPosition = SkillConst::SkillPos::Skill_1;
        skills.addSkillBaseVo(base);
        FightSkillVo::Data fight;
        fight.tid = id;
        fight.areaType = area;
        fight.radius = radius;
        fight.count = count;
        fight.scoutDisData = {kOuter, kInner};
        fight.needGetTargetList = true;
        skills.addFightSkillVo(fight, true);
    };
    addSkill(kPressedSkill, SkillConst::AreaType::Circle, kCircleRadius, 1);
    addSkill(kFanSkill, SkillConst::AreaType::Sector_90, kOuter, kFanSkillCount);

    auto& tc = m.get<TargetController>();
    const engine::Vector3 facing{0, 0, 1};
    size_t listed = 0;
    int found = 0;
    for (auto _ : state) {
        Livething* pressed = tc.getNearestTarget(nullptr, kPressedSkill);
        const auto list = tc.getTargetList(kFanSkill, role, facing, nullptr, std::nullopt);
        const auto [nearest, farthest] = tc.getTarget(nullptr, kPressedSkill, kOuter, SkillConst::SCOUT_ANGLE);
        Livething* tab = tc.getNearestLivething();
        listed = list.size();
        found = (pressed != nullptr) + (nearest != nullptr) + (farthest != nullptr) + (tab != nullptr);
        benchmark::DoNotOptimize(list.data());
        benchmark::DoNotOptimize(tab);
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["found"] = found;
}
BENCHMARK(BM_TargetFrame200)->Unit(benchmark::kNanosecond);

// The same four answers over plain structs: the distances, the fan and circle tests, the flag
// tests, the nearest picks, and a sort of the fan skill's candidates cut to five.
void BM_TargetFrame200_PlainLoopBaseline(benchmark::State& state) {
    struct Actor {
        int64_t id;
        engine::Cylinder shape;
        bool hostile;
        bool isFriend;
        Flags flags;
    };
    struct Candidate {
        int64_t id;
        double dis;
        bool isFriend;
    };
    std::vector<Actor> actors;
    const auto spots = makeSpots();
    for (int i = 0; i < kActors; ++i) {
        actors.push_back({i + 1, {spots[i].pos, spots[i].volume, 200}, true, false, flagsOf(i)});
    }
    const engine::Vector3 origin{0, 0, 0};
    const engine::Vector3 facing{0, 0, 1};
    const engine::Fan scout{origin, facing, SkillConst::SCOUT_ANGLE, kOuter, 500};
    const engine::Cylinder ring{origin, kInner, 500};
    const engine::Fan area{origin, facing, kFanSkillAngle, kOuter, 500};
    auto attackable = [](const Actor& a) { return a.hostile && !a.flags.dead && a.flags.canHit; };
    auto dist = [&](const Actor& a) { return std::hypot(a.shape.base.x, a.shape.base.z); };
    // The tab list, sorted once as the client sorts it once per ten seconds.
    std::vector<Candidate> tabList;
    for (const Actor& a : actors) {
        const double d = dist(a);
        if (!a.flags.dead && a.flags.touchable && d < 600) {
            tabList.push_back({a.id, d, false});
        }
    }
    std::sort(tabList.begin(), tabList.end(), [](const Candidate& a, const Candidate& b) { return a.dis < b.dis; });
    size_t tabIndex = 1;
    std::vector<Candidate> candidates;
    std::vector<int64_t> list;
    size_t listed = 0;
    int found = 0;
    for (auto _ : state) {
        // The pressed skill: the nearest in the scout fan against the nearest in the ring.
        const Actor* fanBest = nullptr;
        const Actor* ringBest = nullptr;
        double fanDis = 0, ringDis = 0;
        for (const Actor& a : actors) {
            if (engine::shapes::intersects(a.shape, scout) && attackable(a)) {
                const double d = dist(a);
                if (!fanBest || d < fanDis) {
                    fanBest = &a;
                    fanDis = d;
                }
            }
        }
        for (const Actor& a : actors) {
            if (engine::shapes::intersects(a.shape, ring) && attackable(a)) {
                const double d = dist(a);
                if (!ringBest || d < ringDis) {
                    ringBest = &a;
                    ringDis = d;
                }
            }
        }
        const Actor* pressed = !fanBest                             ? ringBest
                               : !ringBest                          ? fanBest
                               : fanDis - ringDis < kOuter - kInner ? fanBest
                                                                    : ringBest;
        // The fan skill's list: the area's candidates sorted, the first five that may be hit.
        candidates.clear();
        for (const Actor& a : actors) {
            if (engine::shapes::intersects(a.shape, area)) {
                candidates.push_back({a.id, dist(a), a.isFriend});
            }
        }
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate& a, const Candidate& b) { return !a.isFriend && (b.isFriend || a.dis < b.dis); });
        list.clear();
        for (const Candidate& c : candidates) {
            if (list.size() == static_cast<size_t>(kFanSkillCount)) {
                break;
            }
            if (attackable(actors[static_cast<size_t>(c.id - 1)])) {
                list.push_back(c.id);
            }
        }
        // The nearest and the farthest in the scout fan.
        const Actor* nearest = nullptr;
        const Actor* farthest = nullptr;
        double nearDis = 0, farDis = 0;
        for (const Actor& a : actors) {
            if (engine::shapes::intersects(a.shape, scout) && attackable(a)) {
                const double d = dist(a);
                if (!nearest || d < nearDis) {
                    nearest = &a;
                    nearDis = d;
                }
                if (!farthest || d > farDis) {
                    farthest = &a;
                    farDis = d;
                }
            }
        }
        // One tab step.
        const Candidate* tab = nullptr;
        if (!tabList.empty()) {
            tabIndex = tabIndex >= tabList.size() ? 1 : tabIndex + 1;
            tab = &tabList[tabIndex - 1];
        }
        listed = list.size();
        found = (pressed != nullptr) + (nearest != nullptr) + (farthest != nullptr) + (tab != nullptr);
        benchmark::DoNotOptimize(list.data());
        benchmark::DoNotOptimize(tab);
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["found"] = found;
}
BENCHMARK(BM_TargetFrame200_PlainLoopBaseline)->Unit(benchmark::kNanosecond);

// A started client with the own role at the origin (camp 1) and 200 monsters of camp 2 spread
// as the scene queries' actors, every fifth one hidden; null when it did not start.
bool startWithMonsters(BenchClient& client, benchmark::State& state) {
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start or its loading did not end");
        return false;
    }
    ModulesDefine& m = client.ctx().modules();
    auto& scene = m.get<SceneManager>();
    m.get<RoleManager>().getRoleBaseVo().setID(1);
    m.get<RoleManager>().getRoleBaseVo().setCamp(1);
    Livething& role = scene.addThing(std::make_shared<Livething>(m.get<RoleManager>().getRoleBaseVoPtr()));
    role.setPosition({0, 0, 0});
    const auto spots = makeSpots();
    for (int i = 0; i < kActors; ++i) {
        auto vo = std::make_unique<LivethingVo>(100 + i, LivethingConst::Monster);
        vo->setPosition(spots[i].pos);
        vo->setCamp(2);
        vo->setTid(7 + i % 4);
        vo->setIsHiding(i % 5 == 0);
        scene.addSceneObjectData(std::move(vo), LivethingConst::Monster).setVolume(spots[i].volume);
    }
    return true;
}

void BM_AutoFightStep200(benchmark::State& state) {
    BenchClient client;
    if (!startWithMonsters(client, state)) {
        return;
    }
    ModulesDefine& m = client.ctx().modules();
    auto& scene = m.get<SceneManager>();
    AutoFightBaseCtrl& strategy = m.get<AutoFightController>().strategy(AutoFightRules::Strategy::Base);
    int64_t chosen = 0;
    for (auto _ : state) {
        scene.setSelectTarget(nullptr);
        benchmark::DoNotOptimize(strategy.checkChangeTarget());
        benchmark::DoNotOptimize(strategy.findMonster());
        chosen = scene.getSelectTarget() ? scene.getSelectTarget()->getID() : 0;
    }
    state.counters["chosen"] = static_cast<double>(chosen);
}
BENCHMARK(BM_AutoFightStep200)->Unit(benchmark::kNanosecond);

// The same choice over a plain vector: hidden, dead, black-listed, hostile, hittable, then the
// planar distance strictly under the best so far.
void BM_AutoFightStep200_PlainLoopBaseline(benchmark::State& state) {
    struct MonsterFacts {
        int64_t id;
        int64_t tid;
        engine::Vector3 pos;
        bool hidden;
        bool dead;
        int camp;
        bool canHit;
    };
    std::vector<MonsterFacts> monsters;
    const auto spots = makeSpots();
    for (int i = 0; i < kActors; ++i) {
        monsters.push_back({100 + i, 7 + i % 4, spots[i].pos, i % 5 == 0, false, 2, true});
    }
    const std::vector<int64_t> blackList;
    const int ownCamp = 1;
    int64_t chosen = 0;
    for (auto _ : state) {
        const MonsterFacts* best = nullptr;
        double bestDis = 2000;
        for (const MonsterFacts& f : monsters) {
            if (f.hidden || f.dead || f.camp == ownCamp || !f.canHit ||
                std::find(blackList.begin(), blackList.end(), f.id) != blackList.end()) {
                continue;
            }
            const double dis = std::hypot(f.pos.x, f.pos.z);
            if (dis < bestDis) {
                bestDis = dis;
                best = &f;
            }
        }
        benchmark::DoNotOptimize(best);
        chosen = best ? best->id : -1;
    }
    state.counters["chosen"] = static_cast<double>(chosen);
}
BENCHMARK(BM_AutoFightStep200_PlainLoopBaseline)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
