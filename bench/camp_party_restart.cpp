// The quiz reset that a warm-up state runs (`setCusQuestionState(time, PreReady)`) with the
// question bank and the awards already read, against a baseline doing what the reset must: clear
// five optional records and a vector and raise one event that nobody hears. The reset should
// stay within twice the baseline, which holds only while the 575 table rows are not read again.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "BenchClient.h"
#include "core/common/EventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/campQuestion/CampQuestionConst.h"
#include "game/campQuestion/model/CampQuestionManager.h"

namespace {

void BM_CampPartyRestart(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start");
        return;
    }
    CampQuestionManager& party = client.ctx().modules().get<CampQuestionManager>();
    // The tables read once, as the first question does.
    benchmark::DoNotOptimize(party.getQuestionCfgVo(1));
    int64_t time = 0;
    for (auto _ : state) {
        party.setCusQuestionState(++time, CampQuestionConst::PartyState::PreReady);
    }
    state.counters["rows"] = party.getQuestionCfgVo(175) != nullptr ? 1 : 0;
}
BENCHMARK(BM_CampPartyRestart);

struct Record {
    int64_t a = 0, b = 0, c = 0, d = 0;
};
struct Baseline : EventSet {
    std::optional<Record> r1, r2, r3, r4, r5;
    std::vector<Record> list;
};
constexpr EventName<> kNobodyHears{"BASELINE_RESET"};

void BM_CampPartyRestartBaseline(benchmark::State& state) {
    Baseline b;
    for (auto _ : state) {
        b.r1 = Record{1, 2, 3, 4};
        b.list.push_back(Record{});
        b.r1.reset();
        b.r2.reset();
        b.r3.reset();
        b.r4.reset();
        b.r5.reset();
        b.list.clear();
        b.dispatchEvent(kNobodyHears);
        benchmark::DoNotOptimize(b.r1);
    }
}
BENCHMARK(BM_CampPartyRestartBaseline);

} // namespace

BENCHMARK_MAIN();
