// One seen warrior normal attack from `playHit` to its reset: the own role strikes five
// monsters with three results each; its hit player (`HitPlayer_101`) finds the weapon that
// struck, its hit effect and sound from the weapon records, and shows every text with its hit
// effect and sound. Against the base hit player (`BaseHitPlayer`) on the same record under a
// skill without a class of its own. Between iterations (untimed) the texts go back to their
// pool, the effects are stopped and leave the scene in one frame, and the targets' hit points
// are restored, so every iteration starts from the same state.
//
// One field monster's straight shot (`HitPlayer_8500`) at five monsters with one result each,
// from `playHit` to its reset: after its delay five projectiles leave the caster's fire node,
// fly by the effect clock, and each arrival shows the whole hit (with a hit effect per text);
// three frames carry it (the launch, the arrivals, the reset). Against the base hit player on
// the same record under a skill without a class of its own, over the same three frames.
//
// One boss hit whose texts split into four strikes (`HitPlayer_91571`) at five monsters with
// one result each, from `playHit` to its reset, one frame per strike and one for the reset;
// against the base hit player on the same record and frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GameScene.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/base/view/FlyText.h"
#include "game/base/view/FlyTextLayer.h"
#include "game/effect/FightEffectManager.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/players/BaseHitPlayer.h"
#include "game/fight/players/FightPlayerUtil.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/model/SkillManager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTargets = 5;
constexpr int kResults = 3;
// A warrior normal attack at position 2 of the combo, and a skill the base presents.
constexpr int64_t kNormal = 1302;
constexpr int64_t kBase = 4302;
constexpr int64_t kStraightShot = 8500;
constexpr int64_t kMonsterBase = 4303;
constexpr int64_t kBossSplit = 91571;
constexpr int64_t kMonsterCaster = 3000;
constexpr int64_t kRight = 501;
constexpr int64_t kLeft = 502;

// The shipped resources with a weapon table and an effect table of the bench's own.
void makeRes(const fs::path& dir) {
    copyShippedRes(dir, {"weapon_model.tbl", "effect.tbl"});
    std::ofstream(dir / "config" / "effect.tbl") << "return {\n"
                                                    "[7001] = { resource = \"bench/fx\", dirtype = 1, loop = 0 },\n"
                                                    "[7002] = { resource = \"bench/fx\", dirtype = 1, loop = 0 },\n"
                                                    "[7003] = { resource = \"bench/fx\", dirtype = 1, loop = 0 },\n"
                                                    "[7004] = { resource = \"bench/fx\", dirtype = 1, loop = 0 },\n"
                                                    "[4400] = { resource = \"bench/fx\", dirtype = 2, loop = 1 },\n"
                                                    "[4401] = { resource = \"bench/fx\", dirtype = 1, loop = 0 },\n"
                                                    "}\n";
    fs::create_directories(dir / "effect" / "bin" / "bench");
    std::ofstream(dir / "effect" / "bin" / "bench" / "fx.effect") << R"({"duration": 0.5})";
    std::ofstream(dir / "config" / "weapon_model.tbl")
        << "return {\n"
           "[501] = { res = \"w\", atk_effect = {7001, 7002, 7003}, ride_atk_effect = {7001, 7002, 7003}, "
           "hit_effect = 7004, atk_audio = \"a1,a2,a3\", ride_atk_audio = \"a1,a2,a3\", hit_audio = \"h1,h2,h3\" },\n"
           "[502] = { res = \"w\", atk_effect = {7001, 7002, 7003}, ride_atk_effect = {7001, 7002, 7003}, "
           "hit_effect = 7004, atk_audio = \"a1,a2,a3\", ride_atk_audio = \"a1,a2,a3\", hit_audio = \"h1,h2,h3\" },\n"
           "}\n";
}

// A started client whose own role, a warrior with a weapon in each hand, faces five monsters
// the camera shows.
class SkillPlayerClient {
public:
    SkillPlayerClient() : mClient(&makeRes) {
        mStarted = mClient.startAndLoad();
        if (mStarted) {
            setUp();
        }
    }
    bool started() const { return mStarted; }
    AppContext& ctx() { return mClient.ctx(); }

    // The record of one hit, with every monster back at full hit points.
    std::shared_ptr<FightResultVo> record(int64_t skill) {
        auto vo = std::make_shared<FightResultVo>();
        vo->attackID = 1;
        vo->attackType = LivethingConst::Player;
        vo->attackX = 0;
        vo->attackZ = 0;
        vo->skillID = skill;
        vo->weaponModelId = kRight;
        vo->rightWeaponModelId = kRight;
        vo->leftWeaponModelId = kLeft;
        for (Livething* m : mMonsters) {
            m->getVo().setHp(1000, 1000);
            FightHurtVo& h = vo->hurtList.emplace_back();
            h.id = m->getID();
            h.type = LivethingConst::Monster;
            h.hp = 700;
            for (int k = 0; k < kResults; ++k) {
                auto r = std::make_shared<HurtResultVo>();
                r->type = FightConsts::HurtType::HP;
                r->value = 100;
                r->index = k + 1;
                h.hurt_result_list.push_back(std::move(r));
            }
        }
        return vo;
    }
    // A monster's cast at the five monsters, one result each, every one back at full hit points.
    std::shared_ptr<FightResultVo> monsterRecord(int64_t skill) {
        auto vo = std::make_shared<FightResultVo>();
        vo->attackID = kMonsterCaster;
        vo->attackType = LivethingConst::Monster;
        vo->attackX = 0;
        vo->attackZ = 1000;
        vo->targetX = 0;
        vo->targetZ = 300;
        vo->skillID = skill;
        for (Livething* m : mMonsters) {
            m->getVo().setHp(1000, 1000);
            FightHurtVo& h = vo->hurtList.emplace_back();
            h.id = m->getID();
            h.type = LivethingConst::Monster;
            h.hp = 900;
            auto r = std::make_shared<HurtResultVo>();
            r->type = FightConsts::HurtType::HP;
            r->value = 100;
            r->index = 1;
            h.hurt_result_list.push_back(std::move(r));
        }
        return vo;
    }
    Livething* monsterCaster() { return mCaster; }
    // One frame after the clock moved on by `micros`.
    void step(int64_t micros) {
        mClient.clock().advanceMicros(micros);
        mClient.engine().app().runFrame();
    }
    void recycle() {
        FlyTextPool& pool = ctx().modules().get<FlyTextPool>();
        const std::vector<std::shared_ptr<FlyText>> inUse = pool.inUse;
        for (const auto& item : inUse) {
            TweenLite::killTweenOf(item->getText());
            FlyTextLayer::cache(item);
        }
    }
    // The effects the hit left stop and leave the scene, as the layer's own stop would.
    void settle() {
        ctx().modules().get<FightEffectManager>().clearAllEffect();
        mClient.clock().advanceMicros(16000);
        mClient.engine().app().runFrame();
    }
    size_t labelsInUse() { return ctx().modules().get<FlyTextPool>().inUse.size(); }

private:
    void setUp() {
        auto& scene = ctx().modules().get<SceneManager>();
        RoleManager& roles = ctx().modules().get<RoleManager>();
        RoleBaseVo& own = roles.getRoleBaseVo();
        own.setID(1);
        own.setCareer(LivethingConst::Career::Warrior);
        own.setShowWeaponModelIds(kRight, kLeft);
        Livething& role = scene.addThing(std::make_shared<Livething>(roles.getRoleBaseVoPtr()));
        auto root = ctx().game().getScene()->getRoot();
        auto roleBody = engine::Node::create("role");
        root->addChild(roleBody);
        role.setBodyNodes(roleBody, roleBody);
        const auto& camera = ctx().game().scene().getMainCamera();
        camera->setWorldPosition({0, 100, -500});
        camera->setDirection({0, 0, 1});
        camera->setFov(90);
        camera->setAspect(1280.0 / 720.0);
        for (int i = 0; i < kTargets; ++i) {
            Livething& m = scene.addSceneObjectData(std::make_unique<LivethingVo>(1000 + i, LivethingConst::Monster),
                                                    LivethingConst::Monster);
            const engine::Vector3 at{-100.0 + 50 * i, 0, 300};
            m.setPosition(at);
            auto body = engine::Node::create("body");
            auto bosom = engine::Node::create("bosom");
            bosom->setPosition({0, 100, 0});
            body->addChild(bosom);
            body->setPosition(at);
            root->addChild(body);
            m.setBodyNodes(body, bosom);
            m.setHitNodes(bosom);
            mMonsters.push_back(&m);
        }
        // The shooting monster, 700 before the others, its fire node ahead of its chest.
        mCaster = &scene.addSceneObjectData(std::make_unique<LivethingVo>(kMonsterCaster, LivethingConst::Monster),
                                            LivethingConst::Monster);
        const engine::Vector3 casterAt{0, 0, 1000};
        mCaster->setPosition(casterAt);
        auto casterBody = engine::Node::create("caster");
        auto fire = engine::Node::create("fire_node");
        fire->setPosition({0, 100, -50});
        casterBody->addChild(fire);
        casterBody->setPosition(casterAt);
        root->addChild(casterBody);
        mCaster->setBodyNodes(casterBody, casterBody);
        SkillManager& skills = ctx().modules().get<SkillManager>();
        skills.setNormalSkillIdList(LivethingConst::Career::Warrior, {1301, kNormal, 1303});
        for (int64_t id : {kNormal, kBase, kStraightShot, kMonsterBase, kBossSplit}) {
            SkillBaseVo::Data base;
            base.tid = id;
            base.hitAudioName = "h1,h2,h3";
            skills.addSkillBaseVo(base);
        }
    }

    BenchClient mClient;
    std::vector<Livething*> mMonsters;
    Livething* mCaster = nullptr;
    bool mStarted = false;
};

void playToReset(benchmark::State& state, int64_t skill) {
    SkillPlayerClient client;
    if (!client.started()) {
        state.SkipWithError("the client did not start");
        return;
    }
    FightManager& fights = client.ctx().modules().get<FightManager>();
    // A warm-up play, so that the pools hold the player and the labels before timing.
    auto* player = dynamic_cast<BaseHitPlayer*>(fights.getHitPlayer(skill));
    player->play(client.record(skill));
    player->reset();
    client.recycle();
    client.settle();
    size_t shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::shared_ptr<FightResultVo> vo = client.record(skill);
        state.ResumeTiming();
        auto* p = static_cast<BaseHitPlayer*>(fights.getHitPlayer(skill));
        p->play(vo);
        state.PauseTiming();
        shown = client.labelsInUse();
        state.ResumeTiming();
        p->reset();
        state.PauseTiming();
        client.recycle();
        client.settle();
        state.ResumeTiming();
    }
    if (shown != kTargets * kResults) {
        state.SkipWithError("not every result showed its text");
    }
    state.counters["texts"] = static_cast<double>(shown);
}

void BM_WarriorNormalAttackHit(benchmark::State& state) { playToReset(state, kNormal); }
BENCHMARK(BM_WarriorNormalAttackHit)->Unit(benchmark::kMicrosecond);

void BM_BaseHitPlayerBaseline(benchmark::State& state) { playToReset(state, kBase); }
BENCHMARK(BM_BaseHitPlayerBaseline)->Unit(benchmark::kMicrosecond);

// A monster's cast from `playHit` to its reset, one frame after each step of the clock
// (microseconds); the texts in use after step `countAfter` are counted, and every target must
// show one by then.
void monsterToReset(benchmark::State& state, int64_t skill, const std::vector<int64_t>& steps, size_t countAfter,
                    const char* missing) {
    SkillPlayerClient client;
    if (!client.started()) {
        state.SkipWithError("the client did not start");
        return;
    }
    FightPlayerUtil& util = client.ctx().modules().get<FightPlayerUtil>();
    FightManager& fights = client.ctx().modules().get<FightManager>();
    auto run = [&](const std::shared_ptr<FightResultVo>& vo) {
        util.playHit(client.monsterCaster(), vo);
        size_t shown = 0;
        for (size_t i = 0; i < steps.size(); ++i) {
            client.step(steps[i]);
            if (i == countAfter) {
                shown = client.labelsInUse();
            }
        }
        return shown;
    };
    // A warm-up play, so that the pools hold the player, the projectiles and the labels.
    run(client.monsterRecord(skill));
    client.recycle();
    client.settle();
    size_t shown = 0;
    bool allBack = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::shared_ptr<FightResultVo> vo = client.monsterRecord(skill);
        state.ResumeTiming();
        shown = run(vo);
        state.PauseTiming();
        allBack = allBack && fights.inUsePlayerCount() == 0;
        client.recycle();
        client.settle();
        state.ResumeTiming();
    }
    if (shown != static_cast<size_t>(kTargets)) {
        state.SkipWithError(missing);
    } else if (!allBack) {
        state.SkipWithError("a player did not reset");
    }
    state.counters["texts"] = static_cast<double>(shown);
}

// The shot over three frames: past its delay, past the flights, past the reset.
void shotToReset(benchmark::State& state, int64_t skill) {
    monsterToReset(state, skill, {900'000, 1'000'000, 5'100'000}, 1, "not every target showed its text");
}

void BM_MonsterStraightShot5(benchmark::State& state) { shotToReset(state, kStraightShot); }
BENCHMARK(BM_MonsterStraightShot5)->Unit(benchmark::kMicrosecond);

void BM_MonsterShotBaseline(benchmark::State& state) { shotToReset(state, kMonsterBase); }
BENCHMARK(BM_MonsterShotBaseline)->Unit(benchmark::kMicrosecond);

// The boss's cast: a frame at each strike (0.05, 0.37, 0.93, 1.93 s), then one past the reset;
// the texts of the first strike are counted.
void splitToReset(benchmark::State& state, int64_t skill) {
    monsterToReset(state, skill, {60'000, 320'000, 560'000, 1'000'000, 2'100'000}, 0,
                   "not every target showed its first strike");
}

void BM_BossSplitTexts5(benchmark::State& state) { splitToReset(state, kBossSplit); }
BENCHMARK(BM_BossSplitTexts5)->Unit(benchmark::kMicrosecond);

void BM_BossSplitBaseline(benchmark::State& state) { splitToReset(state, kMonsterBase); }
BENCHMARK(BM_BossSplitBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
