// A burst of damage numbers in one frame: 100 struck monsters, each with one result that the
// hit player splits into 4 strikes with delays of 0 (so all show at once): the held change
// released, the split and its draws, the text rules, each strike's text on a pooled label and
// the start of its motion. Against 400 labels taken from the same pool, their text set and one
// `TweenLite::to` each. Between iterations (untimed) the labels go back to the pool and the
// hit player resets, so every iteration starts from the same state.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "core/global/GameScene.h"
#include "game/base/view/FlyText.h"
#include "game/base/view/FlyTextLayer.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/players/BaseHitPlayer.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/model/SkillManager.h"

namespace {

constexpr int kTargets = 100;
constexpr int kStrikes = 4;
constexpr int64_t kSkill = 4301;

// A member that shows every result in four strikes at once.
class HitPlayer_4301 : public BaseHitPlayer {
public:
    GAME_FIGHT_PLAYER(HitPlayer_4301, BaseHitPlayer);
    explicit HitPlayer_4301(AppContext& ctx) : BaseHitPlayer(ctx) {}
    void prepareShowHurt(FightHurtVo& entry, LivethingVo& targetVo) override {
        static constexpr double kDelays[kStrikes] = {0, 0, 0, 0};
        for (const Result& r : entry.hurt_result_list) {
            showHurt(mVo, LivethingConst::Player, &targetVo, r, kDelays, mFlyTextType);
        }
    }
};

// A started client whose own role faces 100 monsters the camera shows, each with its nodes.
class FlyDamageClient {
public:
    FlyDamageClient() {
        mStarted = mClient.startAndLoad();
        if (mStarted) {
            setUp();
        }
    }
    bool started() const { return mStarted; }
    AppContext& ctx() { return mClient.ctx(); }
    engine::Engine& engine() { return mClient.engine(); }

    // The record of one burst, with every monster back at full hit points.
    std::shared_ptr<FightResultVo> burst() {
        auto vo = std::make_shared<FightResultVo>();
        vo->attackID = 1;
        vo->attackType = LivethingConst::Player;
        vo->attackX = 0;
        vo->attackZ = 0;
        vo->skillID = kSkill;
        for (Livething* m : mMonsters) {
            m->getVo().setHp(1000, 1000);
            FightHurtVo& h = vo->hurtList.emplace_back();
            h.id = m->getID();
            h.type = LivethingConst::Monster;
            h.hp = 0;
            auto r = std::make_shared<HurtResultVo>();
            r->type = FightConsts::HurtType::HP;
            r->value = 1000;
            h.hurt_result_list.push_back(std::move(r));
        }
        return vo;
    }
    // Every label moving goes back to the pool.
    void recycle() {
        FlyTextPool& pool = ctx().modules().get<FlyTextPool>();
        const std::vector<std::shared_ptr<FlyText>> inUse = pool.inUse;
        for (const auto& item : inUse) {
            TweenLite::killTweenOf(item->getText());
            FlyTextLayer::cache(item);
        }
    }
    size_t labelsInUse() { return ctx().modules().get<FlyTextPool>().inUse.size(); }

private:
    void setUp() {
        auto& scene = ctx().modules().get<SceneManager>();
        RoleManager& roles = ctx().modules().get<RoleManager>();
        roles.getRoleBaseVo().setID(1);
        scene.addThing(std::make_shared<Livething>(roles.getRoleBaseVoPtr()));
        const auto& camera = ctx().game().scene().getMainCamera();
        camera->setWorldPosition({0, 100, -500});
        camera->setDirection({0, 0, 1});
        camera->setFov(90);
        camera->setAspect(1280.0 / 720.0);
        auto root = ctx().game().getScene()->getRoot();
        for (int i = 0; i < kTargets; ++i) {
            Livething& m = scene.addSceneObjectData(std::make_unique<LivethingVo>(1000 + i, LivethingConst::Monster),
                                                    LivethingConst::Monster);
            const engine::Vector3 at{-500.0 + 10 * i, 0, 500};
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
        SkillBaseVo::Data base;
        base.tid = kSkill;
        ctx().modules().get<SkillManager>().addSkillBaseVo(base);
        ctx().modules().get<FightPlayerClassRegistry>().add<HitPlayer_4301>();
        ctx().modules().get<PlayerDefine>().Players[kSkill] = PlayerDefine::Entry{"", "4301"};
    }

    BenchClient mClient;
    std::vector<Livething*> mMonsters;
    bool mStarted = false;
};

void BM_FlyDamage100(benchmark::State& state) {
    FlyDamageClient client;
    if (!client.started()) {
        state.SkipWithError("the client did not start");
        return;
    }
    FightManager& fights = client.ctx().modules().get<FightManager>();
    // One burst first, so that the pool holds the labels and the player before timing.
    auto* player = dynamic_cast<BaseHitPlayer*>(fights.getHitPlayer(kSkill));
    player->play(client.burst());
    player->reset();
    client.recycle();
    size_t shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::shared_ptr<FightResultVo> vo = client.burst();
        state.ResumeTiming();
        auto* p = static_cast<BaseHitPlayer*>(fights.getHitPlayer(kSkill));
        p->play(vo);
        state.PauseTiming();
        shown = client.labelsInUse();
        p->reset();
        client.recycle();
        state.ResumeTiming();
    }
    if (shown != kTargets * kStrikes) {
        state.SkipWithError("not every strike showed its text");
    }
    state.counters["texts"] = static_cast<double>(shown);
}
BENCHMARK(BM_FlyDamage100)->Unit(benchmark::kMicrosecond);

void BM_FlyDamage100_PlainLabelsBaseline(benchmark::State& state) {
    FlyDamageClient client;
    if (!client.started()) {
        state.SkipWithError("the client did not start");
        return;
    }
    for (int i = 0; i < kTargets * kStrikes; ++i) {
        FlyTextLayer::getItem();
    }
    client.recycle();
    for (auto _ : state) {
        for (int i = 0; i < kTargets * kStrikes; ++i) {
            std::shared_ptr<FlyText> item = FlyTextLayer::getItem();
            const std::shared_ptr<engine::Label>& label = item->getText();
            label->setText(std::to_string(250 + i % 13));
            TweenLite::to(label, 0.4, TweenOptions{.offY = -30, .alpha = 0.3});
        }
        state.PauseTiming();
        client.recycle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FlyDamage100_PlainLabelsBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
