// The effect layer's per-frame and per-cast costs against plain loops.
// - One frame of 200 projectiles in flight (straight, thrown, arc and spiral legs in turn):
//   the timer service's update runs their frame timers, each stepping its flight-core leg and
//   moving and turning its engine effect; against the same 200 legs advanced and the same
//   node moves made in a plain loop. The step is one microsecond, so the flights never land.
// - Registering and unregistering one fight effect while 500 are registered, against an
//   insert and an erase on a std::unordered_set of 500 pointers.
#include <benchmark/benchmark.h>
#include <spdlog/sinks/null_sink.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Entry.h"
#include "core/common/AppContext.h"
#include "core/common/FlightLeg.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/effect/FightEffectManager.h"
#include "game/effect/MoveEffect.h"
#include "game/effect/RegisteredEffect.h"
#include "game/loading/LoadingController.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"

namespace fs = std::filesystem;
using engine::Vector3;

namespace {

// Puts the effect layer under two loads, a frame of many moving projectiles and the registration
// of a single effect, and pairs each with a bare loop doing the equivalent work. The client
// benchmarks build a temporary resource directory, start an engine on it and run frames until
// loading ends. The projectile pair shares start points, end points and step length, and the
// client side checks afterwards that the flights are still going. The registry pair holds the same
// number of entries and returns to that number after each pass.
constexpr int kProjectiles = 200;
constexpr double kStep = 1e-6;
constexpr int kRegistered = 500;

// A started client over the shipped resources and a projectile effect of its own.
class EffectBenchClient {
public:
    EffectBenchClient() {
        // The process id keeps two runs at the same time out of each other's directory.
        mDir = fs::temp_directory_path() / ("client-effect-bench-" + std::to_string(::getpid()));
        // Creates the parent as well, which the copy below needs: copying a directory makes only
        // the last level of its target.
        fs::create_directories(mDir / "data");
        fs::copy(CLIENT_RES_DIR, mDir / "res", fs::copy_options::recursive);
        fs::create_directories(mDir / "res/effect/bin/bench");
        std::ofstream(mDir / "res/effect/bin/bench/ball.effect") << R"({"duration": 10})";
        // Replaces the shipped effect table, so effect 1 is the only row. Its resource path leads
        // to the ball file written just above. Each temporary stream closes at the end of its
        // statement, so both files are complete before the engine is created.
        std::ofstream(mDir / "res/config/effect.tbl") << R"(return {
            [1] = { resource = "bench/ball", dirtype = 2, scale = 100, loop = 1 },
        })";
        engine::EngineOptions o;
        // The engine keeps a pointer to this clock, which is why mClock is declared before mEngine
        // and so outlives it.
        o.clock = &mClock;
        o.resDir = (mDir / "res").string();
        o.writableDir = (mDir / "data").string();
        o.facts = engine::PlatformFacts{"Windows", 4, 8, 4ull << 30, "bench", "bench", "BenchOS"};
        o.logSinks = {std::make_shared<spdlog::sinks::null_sink_st>()};
        mEngine = std::make_unique<engine::Engine>(std::move(o));
        mCtx = std::make_unique<AppContext>(*mEngine);
        mStarted = Entry::load(*mCtx);
        auto& loading = mCtx->modules().get<LoadingController>("LoadingController");
        // Loading advances with the frames. The limit of 10000 turns a load that does not finish
        // into a failed start instead of an endless loop.
        for (int i = 0; mStarted && loading.isLoading() && i < 10000; ++i) {
            mEngine->app().runFrame();
        }
        mStarted = mStarted && !loading.isLoading();
    }
    ~EffectBenchClient() {
        // The context was built on a reference to the engine, so it goes first. The directory is
        // removed once both are gone and no longer use its files.
        mCtx.reset();
        mEngine.reset();
        std::error_code ec;
        fs::remove_all(mDir, ec);
    }
    bool started() const { return mStarted; }
    AppContext& ctx() { return *mCtx; }

private:
    engine::ManualClock mClock;
    fs::path mDir;
    std::unique_ptr<engine::Engine> mEngine;
    std::unique_ptr<AppContext> mCtx;
    bool mStarted = false;
};

// Projectile i starts at (i, 0, 0), so its path is (4000, 0, 3000 - i): 5000 long for the first
// and about 4883 for the last.
Vector3 endOf(int i) { return {4000.0 + i, 0, 3000.0 - i}; }

void BM_ProjectilesFrame_Client(benchmark::State& state) {
    EffectBenchClient client;
    if (!client.started()) {
        state.SkipWithError("the client did not start");
        return;
    }
    auto& fight = client.ctx().modules().get<FightEffectManager>();
    auto& scene = client.ctx().modules().get<SceneManager>();
    auto root = client.ctx().game().getScene()->getRoot();
    std::vector<MoveEffectHandle> flying;
    for (int i = 0; i < kProjectiles; ++i) {
        MoveEffectHandle p = fight.createMoveEffect(nullptr, 1, root);
        const Vector3 from{double(i), 0, 0};
        // Gives fifty projectiles to each kind of leg. The plain loop below uses the same split,
        // and a change to one has to be made in the other.
        switch (i % 4) {
        case 0: p.play2(from, endOf(i), 2000, {}); break;
        case 1: p.cast2(from, endOf(i), 2000, 300, 1000, {}); break;
        case 2: p.arc2(from, endOf(i), 2000, 100, i % 8 == 2, {}); break;
        default: {
            Livething& target =
                scene.addSceneObjectData(std::make_unique<LivethingVo>(1000 + i, LivethingConst::Monster),
                                         LivethingConst::Monster);
            // The spiral flight takes a living target instead of a point. It is placed before the
            // launch, and nothing in the benchmark moves it later, so its end matches the fixed
            // one of the plain loop.
            target.setPosition(endOf(i));
            p.screw(from, target, 2000, 60, 10, 15, {});
            break;
        }
        }
        flying.push_back(p);
    }
    Timer& timer = client.ctx().game().timer();
    for (auto _ : state) {
        timer.update(kStep);
    }
    for (const MoveEffectHandle& p : flying) {
        // A flight that ended early would have stopped costing time, so the measurement is
        // rejected rather than reported.
        if (!p || !p.get()->isFlying()) {
            state.SkipWithError("a projectile stopped flying");
            return;
        }
    }
    state.counters["projectiles"] = kProjectiles;
}
BENCHMARK(BM_ProjectilesFrame_Client)->Unit(benchmark::kMicrosecond);

void BM_ProjectilesFrame_PlainLoopBaseline(benchmark::State& state) {
    struct Flight {
        FlightLeg leg;
        engine::Node::Ptr node;
    };
    const FlightLeg::Policy cap{true};
    std::vector<Flight> flights;
    auto root = engine::Node::create("root");
    for (int i = 0; i < kProjectiles; ++i) {
        const Vector3 from{double(i), 0, 0};
        FlightLeg leg;
        switch (i % 4) {
        case 0: leg = FlightLeg::straight(from, endOf(i), 2000); break;
        case 1: leg = FlightLeg::cast(from, endOf(i), 2000, {300, 1000, 50}, cap); break;
        case 2: leg = FlightLeg::arc(from, endOf(i), 2000, {100, i % 8 == 2}, cap); break;
        default: leg = FlightLeg::screw(from, endOf(i), 2000, {60, 10, 15}, cap); break;
        }
        auto node = engine::Node::create("ball");
        node->setPosition(from);
        root->addChild(node);
        flights.push_back({leg, node});
    }
    for (auto _ : state) {
        for (Flight& f : flights) {
            const Vector3 current = f.node->getPosition();
            const Vector3 next = f.leg.advance(current, f.leg.stepTime(kStep));
            // The node faces against its movement. A step straight towards (4000, 0, 3000) from
            // the origin gives the direction (-0.8, 0, -0.6).
            f.node->setDirection(-(next - current).normalized());
            f.node->setPosition(next);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ProjectilesFrame_PlainLoopBaseline)->Unit(benchmark::kMicrosecond);

// A registered effect of its own, so that only the registry is measured.
struct BenchEffect : RegisteredEffect {
    void stopRegistered() override {}
    uint64_t registeredGeneration() const override { return 0; }
};

void BM_RegisterFightEffect_Registry(benchmark::State& state) {
    EffectBenchClient client;
    if (!client.started()) {
        state.SkipWithError("the client did not start");
        return;
    }
    // A manager of its own instead of the client's module, so that the count checked below comes
    // from this benchmark alone.
    FightEffectManager fight(client.ctx());
    // Sized once and not grown afterwards: the effects are registered by reference, and a
    // reallocation would move them.
    std::vector<BenchEffect> registered(kRegistered);
    for (BenchEffect& e : registered) {
        fight.addEffect(e);
    }
    BenchEffect one;
    for (auto _ : state) {
        fight.addEffect(one);
        fight.removeEffect(one);
    }
    if (fight.getPlayerIngEffectCount() != kRegistered) {
        state.SkipWithError("the registry lost count");
    }
    // The effects are declared after the manager and so are destroyed before it; clearing here
    // leaves it with no reference to a dead effect.
    fight.clearAllEffect();
}
BENCHMARK(BM_RegisterFightEffect_Registry);

void BM_RegisterFightEffect_UnorderedSetBaseline(benchmark::State& state) {
    std::vector<BenchEffect> registered(kRegistered);
    std::unordered_set<const RegisteredEffect*> set;
    for (const BenchEffect& e : registered) {
        set.insert(&e);
    }
    BenchEffect one;
    for (auto _ : state) {
        set.insert(&one);
        set.erase(&one);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RegisterFightEffect_UnorderedSetBaseline);

} // namespace

BENCHMARK_MAIN();
