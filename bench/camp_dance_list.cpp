// The campfire dancer list: one list of 100 player ids, 80 of them idle actors in view, each
// set dancing on the shared clock and turned to the fire; against a plain baseline that puts
// 100 ids into a set and makes one empty virtual call per actor in view. The feature should
// stay within three times the baseline.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchClient.h"
#include "CampFireDanceProtocol.pb.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/net/FrameCodec.h"
#include "engine/net/NetConnection.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"

namespace {

namespace D = CampFireDanceProtocol;
constexpr int64_t kIds = 100;
constexpr int64_t kInView = 80;
constexpr int64_t kFirstId = 500001;

void BM_CampDanceList(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start");
        return;
    }
    ModulesDefine& m = client.ctx().modules();
    auto& scene = m.get<SceneManager>();
    auto& dance = m.get<CampfireDanceManager>();
    std::vector<Livething*> actors;
    for (int64_t i = 0; i < kInView; ++i) {
        actors.push_back(&scene.addSceneObjectData(std::make_unique<LivethingVo>(kFirstId + i, LivethingConst::Player),
                                                   LivethingConst::Player));
    }
    D::SC_CAMP_FIRE_DANCE_PLAYER list;
    for (int64_t i = 0; i < kIds; ++i) {
        list.add_ids(kFirstId + i);
    }
    Network& net = client.ctx().game().network();
    net.socket().setRecvLimitTime(1e9);
    std::string bytes;
    engine::appendFrame(bytes, net.idOf<D::SC_CAMP_FIRE_DANCE_PLAYER>(), list);
    for (auto _ : state) {
        state.PauseTiming();
        dance.reset();
        for (Livething* a : actors) {
            a->doIdle(true);
        }
        state.ResumeTiming();
        net.socket().receiveBytes(bytes.data(), bytes.size());
        net.poll(0);
    }
    state.counters["dancers"] = static_cast<double>(dance.getDancePlayerCount());
    state.counters["dancing"] = static_cast<double>(actors.front()->isCampfireDancing());
}
BENCHMARK(BM_CampDanceList);

struct Actor {
    virtual ~Actor() = default;
    virtual void dance(int64_t) {}
};

// The baseline: the ids into a set, one empty virtual call for each actor in view.
void BM_CampDanceListBaseline(benchmark::State& state) {
    std::vector<std::unique_ptr<Actor>> actors;
    for (int64_t i = 0; i < kInView; ++i) {
        actors.push_back(std::make_unique<Actor>());
    }
    std::unordered_set<int64_t> set;
    for (auto _ : state) {
        state.PauseTiming();
        set.clear();
        state.ResumeTiming();
        for (int64_t i = 0; i < kIds; ++i) {
            set.insert(kFirstId + i);
        }
        for (const auto& a : actors) {
            a->dance(int64_t(set.size()));
        }
        benchmark::DoNotOptimize(set.size());
    }
}
BENCHMARK(BM_CampDanceListBaseline);

} // namespace

BENCHMARK_MAIN();
