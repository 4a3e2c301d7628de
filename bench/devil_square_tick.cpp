// The wild lands' scene panel: one countdown tick over 50 boss rows that all count down,
// against a plain loop formatting the same 50 revival texts. Goal: within 1.5x the baseline.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchClient.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/devilSquare/view/DevilSquareSceneInfo.h"

namespace {

// Measures one second's tick of a boss list in which each row shows a countdown, and the bare cost
// of formatting the same countdowns. The desk fixes the server time, feeds in the bosses, opens
// the panel and enlarges its grid, in that order, and reports failure unless all the rows are
// waiting. Both loops then walk the same sequence of seconds and share the revival times, so the
// difference between them is the panel's own work.
constexpr int kRows = 50;
constexpr int64_t kNow = 1767225600;

// Row 0 revives at kNow + 100000 and row 49 at kNow + 101813. The loops move the clock at most 999
// past kNow, so at least 99001 is left on each row.
int64_t reliveOf(int i) { return kNow + 100000 + 37 * i; }

struct PanelDesk {
    BenchClient client;
    DevilSquareSceneInfo* panel = nullptr;
    bool start() {
        if (!client.startAndLoad()) {
            return false;
        }
        AppContext& ctx = client.ctx();
        // Set before the list is parsed and the panel opens, so that what they read from the
        // server clock starts at kNow.
        ctx.gameManager().setServerTime(kNow);
        std::vector<DevilSquareDetailInfo> list;
        for (int i = 0; i < kRows; ++i) {
            list.push_back({1000 + i, reliveOf(i), 0, 0, 0});
        }
        ctx.modules().get<DevilSquareManager>().parseBossDetailInfoLisgMsg(list);
        panel = dynamic_cast<DevilSquareSceneInfo*>(ctx.game().ui().open(DevilSquareSceneInfo::kModuleName));
        if (!panel) {
            return false;
        }
        // Every row in view, so that every row is built and ticks.
        auto grid = panel->getWidget<engine::GridView>("gridState");
        const auto row = grid->getItemModel()->getSize();
        grid->setSize({grid->getSize().width, row.height * kRows});
        // Has to follow the resize, so that the list is laid out again for the taller grid.
        panel->bossList().updateBossList();
        return panel->bossList().getWaitCdBossList().size() == size_t(kRows);
    }
};

void BM_DevilSquarePanelTick(benchmark::State& state) {
    PanelDesk desk;
    if (!desk.start()) {
        state.SkipWithError("the panel did not open with every row counting down");
        return;
    }
    GameManager& gm = desk.client.ctx().gameManager();
    int64_t second = 0;
    for (auto _ : state) {
        // The clock differs from the previous pass each time, so the texts have to change. It runs
        // from kNow + 1 to kNow + 999 and then returns to kNow, which keeps the revivals out of
        // reach however many iterations are run.
        gm.setServerTime(kNow + (++second % 1000));
        desk.panel->bossList().bossCdTimerCallBack();
    }
    // A row that left the waiting list would make the later ticks cheaper and the result
    // misleading.
    if (desk.panel->bossList().getWaitCdBossList().size() != size_t(kRows)) {
        state.SkipWithError("a row stopped counting");
    }
}
BENCHMARK(BM_DevilSquarePanelTick);

void BM_DevilSquareFormatBaseline(benchmark::State& state) {
    std::vector<std::string> texts(kRows);
    int64_t second = 0;
    for (auto _ : state) {
        const int64_t now = kNow + (++second % 1000);
        for (int i = 0; i < kRows; ++i) {
            texts[size_t(i)] = TimeUtil::secondNormalTime(reliveOf(i) - now);
        }
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(BM_DevilSquareFormatBaseline);

} // namespace

BENCHMARK_MAIN();
