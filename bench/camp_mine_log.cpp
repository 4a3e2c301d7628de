// The mine log after a batch: 50 records merged into a log of 500 (half of them ids already
// known, updated in place; half new), and the whole log sorted again by time, newest first;
// against a plain baseline that only sorts 550 records by time. The feature should stay
// within twice the baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "CampMineProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "game/camp/model/CampMineManager.h"

namespace {

namespace M = CampMineProtocol;
constexpr int kLogs = 500;
constexpr int kBatch = 50;

// Times spread at random over a day, the same in every run.
int64_t timeOf(int64_t id) { return 1767225600 + (id * 2654435761LL) % 86400; }

M::pt_camp_mine_log record(int64_t id, int type) {
    M::pt_camp_mine_log r;
    r.set_id(id);
    r.set_type(type);
    r.set_level(1 + id % 4);
    r.set_time(timeOf(id));
    r.set_player_name("玩家" + std::to_string(id));
    r.set_fight(100000 + id);
    return r;
}

struct Logs {
    std::vector<M::pt_camp_mine_log> initial;
    std::vector<M::pt_camp_mine_log> batch;
    Logs() {
        for (int64_t id = 1; id <= kLogs; ++id) {
            initial.push_back(record(id, 1));
        }
        // Every tenth known id changes its type; as many new ids follow.
        for (int64_t i = 0; i < kBatch / 2; ++i) {
            batch.push_back(record(1 + i * 20, 5));
            batch.push_back(record(kLogs + 1 + i, 0));
        }
    }
};

void BM_CampMineLogMerge(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start");
        return;
    }
    auto& mine = client.ctx().modules().get<CampMineManager>();
    const Logs logs;
    for (auto _ : state) {
        state.PauseTiming();
        mine.resetAllData();
        mine.parseLogMsg(0, logs.initial);
        state.ResumeTiming();
        mine.parseLogMsg(0, logs.batch);
        benchmark::DoNotOptimize(mine.getLogList().front().get());
    }
    state.counters["logs"] = static_cast<double>(mine.getLogList().size());
}
BENCHMARK(BM_CampMineLogMerge);

// The baseline: the 500 records in time order with the 50 of the batch after them, sorted by
// time as plain values.
struct Plain {
    int64_t id;
    int type;
    int64_t time;
    std::string name;
    int64_t fight;
};

void BM_PlainSort550(benchmark::State& state) {
    const Logs logs;
    std::vector<Plain> base;
    for (const auto& r : logs.initial) {
        base.push_back({r.id(), r.type(), r.time(), r.player_name(), r.fight()});
    }
    std::sort(base.begin(), base.end(), [](const Plain& a, const Plain& b) { return a.time > b.time; });
    for (const auto& r : logs.batch) {
        base.push_back({r.id(), r.type(), r.time(), r.player_name(), r.fight()});
    }
    std::vector<Plain> work;
    for (auto _ : state) {
        state.PauseTiming();
        work = base;
        state.ResumeTiming();
        std::sort(work.begin(), work.end(), [](const Plain& a, const Plain& b) { return a.time > b.time; });
        benchmark::DoNotOptimize(work.data());
    }
    state.counters["logs"] = static_cast<double>(work.size());
}
BENCHMARK(BM_PlainSort550);

} // namespace

BENCHMARK_MAIN();
