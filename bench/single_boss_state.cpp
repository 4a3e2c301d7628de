// The prison's full state as it comes after login and on every floor change: eight floors of
// five bosses handed to the prison manager, which keeps each state, decides the action flags,
// raises the door events and recomputes the red point; against a plain baseline that copies
// the same 40 records into a map. The feature should stay within three times the baseline.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>

#include "BenchClient.h"
#include "SingleBossProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "game/boss/model/SingleBossManager.h"

namespace {

namespace P = SingleBossProtocol;
constexpr int kFloors = 8;
constexpr int kBosses = 5;
constexpr int64_t kNow = 1767225600;

// The shipped table's bosses: floor 1 holds 1002151 to 1002155, floor f 1002200 + 10 f + 1..5.
int64_t bossTid(int floor, int place) { return floor == 1 ? 1002150 + place : 1002200 + floor * 10 + place; }

google::protobuf::RepeatedPtrField<P::pt_self_boss_floor> stateList(int round) {
    google::protobuf::RepeatedPtrField<P::pt_self_boss_floor> list;
    for (int f = 1; f <= kFloors; ++f) {
        P::pt_self_boss_floor* floor = list.Add();
        floor->set_floor(f);
        for (int b = 1; b <= kBosses; ++b) {
            P::pt_self_boss_state* s = floor->add_list();
            s->set_boss_tid(int32_t(bossTid(f, b)));
            s->set_is_lock(b >= 4 ? 1 : 0);
            // Every other round a third of the bosses die, so the action flags change.
            s->set_relive_time((round + f + b) % 3 == 0 ? kNow + 60 : 0);
            s->set_is_first_kill(b % 2);
            s->set_fight_max_time(6);
            s->set_fight_time(b % 3);
        }
    }
    return list;
}

void BM_SingleBossState(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start");
        return;
    }
    auto& prison = client.ctx().modules().get<SingleBossManager>();
    const auto a = stateList(0);
    const auto b = stateList(1);
    bool flip = false;
    for (auto _ : state) {
        prison.parseBossLockStateInfoListMsg(kFloors, kFloors, flip ? a : b);
        prison.checkRedPoint();
        benchmark::DoNotOptimize(prison.getRedPoint());
        flip = !flip;
    }
    state.counters["bosses"] = double(kFloors * kBosses);
}
BENCHMARK(BM_SingleBossState);

struct Plain {
    int64_t relive;
    bool locked;
    int64_t left;
};

void BM_PlainStateCopy(benchmark::State& state) {
    const auto a = stateList(0);
    const auto b = stateList(1);
    std::map<int64_t, Plain> out;
    bool flip = false;
    for (auto _ : state) {
        for (const auto& floor : flip ? a : b) {
            for (const auto& s : floor.list()) {
                out[s.boss_tid()] = {s.relive_time(), s.is_lock() == 1, s.fight_max_time() - s.fight_time()};
            }
        }
        benchmark::DoNotOptimize(out.size());
        flip = !flip;
    }
    state.counters["bosses"] = double(out.size());
}
BENCHMARK(BM_PlainStateCopy);

} // namespace

BENCHMARK_MAIN();
