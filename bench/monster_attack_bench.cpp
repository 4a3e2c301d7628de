// 100 seen monster casts from `playAttack` to their reset: 100 monsters each cast a different
// member of the monster attack table (skills 9620 to 9803 and the first of 9810 to 9993, each
// with its cast effect attached), through the packet road's `playAttack`, the pool of
// `FightManager` and the class cache; the clock then moves past the reset time and one frame
// runs the 100 resets. Against the same casts played on `BaseAttackPlayer` instances with the
// same settings applied once, under skills without a row (no member class, no setting line,
// no `playAttack`): the base's reset returns every instance to the pool, so those instances
// come from the pool too. Between iterations (untimed) the effects are stopped and leave the
// scene in one frame, so every iteration starts from the same state.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/effect/FightEffectManager.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/players/BaseAttackPlayer.h"
#include "game/fight/players/FightPlayerUtil.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/skill/model/SkillManager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCasts = 100;

// The table members cast, one per monster.
std::vector<int64_t> memberSkills() {
    std::vector<int64_t> out;
    for (int64_t decade = 9620; decade <= 9990 && out.size() < kCasts; decade += 10) {
        for (int64_t i = 0; i < 4 && out.size() < kCasts; ++i) {
            out.push_back(decade + i);
        }
    }
    return out;
}

// The shipped resources with an effect table of the bench's own: every effect the members cast.
void makeRes(const fs::path& dir) {
    copyShippedRes(dir, {"effect.tbl"});
    std::ofstream table(dir / "config" / "effect.tbl");
    table << "return {\n";
    for (int64_t id = 4800; id < 5000; ++id) {
        table << "[" << id << "] = { resource = \"bench/fx\", dirtype = 1, loop = 0 },\n";
    }
    table << "}\n";
    fs::create_directories(dir / "effect" / "bin" / "bench");
    std::ofstream(dir / "effect" / "bin" / "bench" / "fx.effect") << R"({"duration": 0.5})";
}

// A started client with 100 monsters in a row, each with a model, and the members' skills.
class MonsterClient {
public:
    MonsterClient() : mClient(&makeRes) {
        mStarted = mClient.startAndLoad();
        if (mStarted) {
            setUp();
        }
    }
    bool started() const { return mStarted; }
    AppContext& ctx() { return mClient.ctx(); }
    const std::vector<Livething*>& monsters() const { return mMonsters; }
    const std::vector<std::shared_ptr<FightResultVo>>& records() const { return mRecords; }
    // Past every reset, in one frame.
    void passResetTime() {
        mClient.clock().advanceMicros(1'100'000);
        mClient.engine().app().runFrame();
    }
    // The effects the casts left stop and leave the scene, as the layer's own stop would.
    void settle() {
        ctx().modules().get<FightEffectManager>().clearAllEffect();
        mClient.clock().advanceMicros(16000);
        mClient.engine().app().runFrame();
    }

private:
    void setUp() {
        auto& scene = ctx().modules().get<SceneManager>();
        RoleManager& roles = ctx().modules().get<RoleManager>();
        roles.getRoleBaseVo().setID(1);
        Livething& role = scene.addThing(std::make_shared<Livething>(roles.getRoleBaseVoPtr()));
        std::shared_ptr<engine::Node> root = ctx().game().getScene()->getRoot();
        auto roleBody = engine::Node::create("role");
        root->addChild(roleBody);
        role.setBodyNodes(roleBody, roleBody);
        SkillManager& skills = ctx().modules().get<SkillManager>();
        const std::vector<int64_t> members = memberSkills();
        for (size_t i = 0; i < members.size(); ++i) {
            auto vo = std::make_unique<MonsterLivethingVo>();
            vo->setID(static_cast<int64_t>(1000 + i));
            vo->setHp(1000, 1000);
            Livething& m = scene.addSceneObjectData(std::move(vo), LivethingConst::Monster);
            const engine::Vector3 at{-2500.0 + 50 * static_cast<double>(i), 0, 300};
            m.setPosition(at);
            auto body = engine::Node::create("body");
            body->setPosition(at);
            root->addChild(body);
            m.setBodyNodes(body, body);
            mMonsters.push_back(&m);

            SkillBaseVo::Data base;
            base.tid = members[i];
            skills.addSkillBaseVo(base);
            FightSkillVo::Data fight;
            fight.tid = members[i];
            skills.addFightSkillVo(fight, false);
            skills.addFightSkillVo(fight, true);

            auto record = std::make_shared<FightResultVo>();
            record->attackID = m.getID();
            record->attackType = LivethingConst::Monster;
            record->skillID = members[i];
            record->attackX = at.x;
            record->attackZ = at.z;
            record->targetX = at.x;
            record->targetZ = at.z + 400;
            mRecords.push_back(std::move(record));
        }
    }

    BenchClient mClient;
    std::vector<Livething*> mMonsters;
    std::vector<std::shared_ptr<FightResultVo>> mRecords;
    bool mStarted = false;
};

void BM_MonsterCastsThroughThePool(benchmark::State& state) {
    MonsterClient client;
    if (!client.started()) {
        state.SkipWithError("the client did not start");
        return;
    }
    FightPlayerUtil& util = client.ctx().modules().get<FightPlayerUtil>();
    FightManager& fights = client.ctx().modules().get<FightManager>();
    const auto& monsters = client.monsters();
    const auto& records = client.records();
    // A warm-up round, so that the pools hold the players and the classes are found.
    for (size_t i = 0; i < monsters.size(); ++i) {
        util.playAttack(monsters[i], nullptr, *records[i]);
    }
    client.passResetTime();
    client.settle();
    size_t inUse = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < monsters.size(); ++i) {
            util.playAttack(monsters[i], nullptr, *records[i]);
        }
        state.PauseTiming();
        inUse = fights.inUsePlayerCount();
        state.ResumeTiming();
        client.passResetTime();
        state.PauseTiming();
        if (fights.inUsePlayerCount() != 0) {
            state.SkipWithError("a player is still in use after its reset time");
            break;
        }
        client.settle();
        state.ResumeTiming();
    }
    if (inUse != monsters.size()) {
        state.SkipWithError("not every cast got a player");
    }
    state.counters["casts"] = static_cast<double>(inUse);
}
BENCHMARK(BM_MonsterCastsThroughThePool)->Unit(benchmark::kMicrosecond);

void BM_BaseAttackPlayerBaseline(benchmark::State& state) {
    MonsterClient client;
    if (!client.started()) {
        state.SkipWithError("the client did not start");
        return;
    }
    AppContext& ctx = client.ctx();
    const FightPlayerClassRegistry& registry = ctx.modules().get<FightPlayerClassRegistry>();
    FightManager& fights = ctx.modules().get<FightManager>();
    SkillManager& skills = ctx.modules().get<SkillManager>();
    const auto& monsters = client.monsters();
    // The same casts under skills without a row, whose player is the base class; each takes
    // its member's settings once. The base's reset hands every instance to the pool, so the
    // pool hands them out here too.
    std::vector<FightResultVo> records;
    std::vector<AttackSettings> settings;
    for (const auto& r : client.records()) {
        std::unique_ptr<FightPlayer> made = registry.get("AttackPlayer_" + std::to_string(*r->skillID)).make(ctx);
        settings.push_back(dynamic_cast<BaseAttackPlayer&>(*made).settings());
        FightResultVo copy = *r;
        copy.skillID = 880000 + *r->skillID;
        SkillBaseVo::Data base;
        base.tid = *copy.skillID;
        skills.addSkillBaseVo(base);
        FightSkillVo::Data fight;
        fight.tid = *copy.skillID;
        skills.addFightSkillVo(fight, false);
        skills.addFightSkillVo(fight, true);
        records.push_back(std::move(copy));
    }
    auto playAll = [&](bool first) {
        size_t played = 0;
        for (size_t i = 0; i < monsters.size(); ++i) {
            const FightResultVo& r = records[i];
            auto* p = static_cast<BaseAttackPlayer*>(fights.getAttackPlayer(*r.skillID));
            if (first) {
                p->applySettings(settings[i]);
            }
            p->setData(r.weaponModelId, monsters[i], nullptr, {*r.targetX, 0, *r.targetZ},
                       {r.attackToX.value_or(0), 0, r.attackToZ.value_or(0)}, {*r.attackX, 0, *r.attackZ}, false,
                       nullptr);
            p->play();
            played += p->hasReset() ? 0 : 1;
        }
        return played;
    };
    playAll(true);
    client.passResetTime();
    client.settle();
    size_t played = 0;
    for (auto _ : state) {
        played = playAll(false);
        client.passResetTime();
        state.PauseTiming();
        if (fights.inUsePlayerCount() != 0) {
            state.SkipWithError("a player is still in use after its reset time");
            break;
        }
        client.settle();
        state.ResumeTiming();
    }
    if (played != monsters.size()) {
        state.SkipWithError("not every cast played");
    }
    state.counters["casts"] = static_cast<double>(played);
}
BENCHMARK(BM_BaseAttackPlayerBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
