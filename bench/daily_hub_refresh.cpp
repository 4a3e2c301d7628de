// The activity-point page's refresh on a score change, with the shipped targets (seven must-do,
// every activity row unlocked), against a plain loop that writes the same label texts and
// visibilities into as many plain labels. The page should stay within twice the baseline.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/activity/view/ActivityViewUtil.h"
#include "game/activity/view/DailyDoView.h"
#include "game/activity/view/DailyMainView.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace {

// Times how the activity-point page reacts to a score event and sets it beside the same text work
// done on bare labels. Both benchmarks build this fixture first: it starts a client, unlocks the
// function of each configured activity and only then opens the hub, so that the page is built with
// the rows already unlocked. The first benchmark sends the score event through the manager and
// leaves the page to respond. The second asks the same manager for its targets and writes two
// labels per target. Both report a cell count, so the two times can be read against the same
// amount of work.
struct Hub {
    BenchClient client;
    // Depends on client being declared above it: members are initialised in declaration order, and
    // this one already calls into the client.
    bool ok = client.startAndLoad();
    DailyDoView* page = nullptr;
    Hub() {
        if (!ok) {
            return;
        }
        ModulesDefine& m = client.ctx().modules();
        for (const DailyDoBaseVo* vo : m.get<DailyDoManager>().getBaseVoList()) {
            m.get<ModuleOpenManager>().setModuleOpen(vo->getFunctionId(), true);
        }
        auto* hub = client.ctx().game().ui().open<DailyMainView>();
        // Null when the hub did not open or when the tab it shows is of another type; ok then
        // turns false and the benchmarks skip.
        page = hub ? dynamic_cast<DailyDoView*>(hub->getNowTabShowView()) : nullptr;
        ok = page != nullptr;
    }
};

void BM_DailyDoRefreshOnScore(benchmark::State& state) {
    Hub h;
    if (!h.ok) {
        state.SkipWithError("the hub did not open");
        return;
    }
    auto& daily = h.client.ctx().modules().get<DailyDoManager>();
    for (auto _ : state) {
        // No score is changed here, only the event is sent, so each pass refreshes from the same
        // data.
        daily.dispatchEvent(DailyDoManager::LocalEvent::UPDATE_SCORE);
    }
    state.counters["cells"] = double(h.page->getActivityCells().size() + DailyDoView::kDailyCount);
}
BENCHMARK(BM_DailyDoRefreshOnScore);

// The same texts, worked out per cell as the page does, written into plain labels.
void BM_DailyDoRefreshOnScore_PlainBaseline(benchmark::State& state) {
    Hub h;
    if (!h.ok) {
        state.SkipWithError("the hub did not open");
        return;
    }
    auto& daily = h.client.ctx().modules().get<DailyDoManager>();
    std::vector<const DailyDoBaseVo*> targets = daily.getDailyDoList();
    for (const DailyDoBaseVo* vo : daily.getOpenedActivityList()) {
        targets.push_back(vo);
    }
    std::vector<std::shared_ptr<engine::RichLabel>> labels;
    // Target i owns labels 2 * i for the points and 2 * i + 1 for the count, so target 3 writes
    // labels 6 and 7.
    for (size_t i = 0; i < targets.size() * 2; ++i) {
        labels.push_back(engine::RichLabel::create());
    }
    for (auto _ : state) {
        for (size_t i = 0; i < targets.size(); ++i) {
            const DailyDoBaseVo& vo = *targets[i];
            const auto texts = ActivityViewUtil::dailyCellTexts(
                vo.getFunctionId(), vo.getAllCount(), vo.getAddScore(),
                daily.getCompleteCountByFunctionId(vo.getFunctionId()), daily.getLeftScore());
            labels[2 * i]->setText(texts.points);
            labels[2 * i + 1]->setVisible(texts.count.has_value());
            // A missing count still writes an empty text, so the number of label calls is the same
            // for each target.
            labels[2 * i + 1]->setText(texts.count.value_or(std::string()));
            labels[2 * i]->setVisible(daily.getIsHasRedByFunctionId(vo.getFunctionId()));
        }
        benchmark::ClobberMemory();
    }
    state.counters["cells"] = double(targets.size());
}
BENCHMARK(BM_DailyDoRefreshOnScore_PlainBaseline);

} // namespace

BENCHMARK_MAIN();
