// The rank red point as every combat-power change runs it (table loaded, rank record present,
// the flag already what it becomes), against a baseline doing the least the rule needs: one
// look-up of the rank row in a map of 86 rows, the three comparisons and one flag write of the
// value the flag already holds. The feature should stay within three times the baseline: no
// table walk and no event when nothing changed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>

#include "BenchClient.h"
#include "core/global/ModulesDefine.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"

namespace {

// A member at rank 3 whose level is met and whose trial is not cleared, power below the trial's.
struct Member {
    BenchClient client;
    bool ok = client.startAndLoad();
    Member() {
        if (!ok) {
            return;
        }
        ModulesDefine& m = client.ctx().modules();
        m.get<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForcesNoble, true);
        RoleBaseVo& role = m.get<RoleManager>().getRoleBaseVo();
        role.setLevel(50);
        role.setFight(1000);
        m.get<CampHallManager>().parseCampStepInfoMsg(3, 42, 0, 0, {4320, 0, 1, 5});
    }
};

void BM_CampRankFlag(benchmark::State& state) {
    Member a;
    if (!a.ok) {
        state.SkipWithError("the client did not start");
        return;
    }
    CampHallManager& hall = a.client.ctx().modules().get<CampHallManager>();
    bool met = false;
    for (auto _ : state) {
        met = hall.checkLevUpFlagState();
        benchmark::DoNotOptimize(met);
    }
    state.counters["met"] = met ? 1 : 0;
}
BENCHMARK(BM_CampRankFlag);

struct Row {
    int64_t needLev = 0;
    int64_t fight = 0;
};

void BM_CampRankFlag_PlainBaseline(benchmark::State& state) {
    Member a;
    if (!a.ok) {
        state.SkipWithError("the client did not start");
        return;
    }
    ModulesDefine& m = a.client.ctx().modules();
    CampHallManager& hall = m.get<CampHallManager>();
    std::map<int64_t, Row> rows;
    for (int64_t level = 0; level <= 85; ++level) {
        const CampStepVo* vo = hall.getStepCfgInfo(level);
        rows[level] = Row{vo->getNeedLev(), vo->getDupFight()};
    }
    CampManager& camp = m.get<CampManager>();
    const RoleBaseVo& role = m.get<RoleManager>().getRoleBaseVo();
    const int64_t step = hall.getStep();
    int64_t needLev = 42, count = 1, maxCount = 5;
    benchmark::DoNotOptimize(needLev);
    benchmark::DoNotOptimize(count);
    benchmark::DoNotOptimize(maxCount);
    bool flag = false;
    for (auto _ : state) {
        const Row& row = rows.find(step)->second;
        // Trial not cleared: lit when every other condition is met and the power suffices.
        const bool levelMet = role.getLevel() >= needLev;
        const bool taskMet = count >= maxCount;
        flag = levelMet && taskMet && role.getFight() >= row.fight;
        camp.setFlagValue(CampConst::FlagKey::CampStep, flag);
        benchmark::DoNotOptimize(flag);
    }
    state.counters["flag"] = flag ? 1 : 0;
}
BENCHMARK(BM_CampRankFlag_PlainBaseline);

} // namespace

BENCHMARK_MAIN();
