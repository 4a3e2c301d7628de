// The browsing tab's time texts: 12 rows in view out of a 500-listing list, each told the time
// once a second over a minute of server clock, against a plain loop that formats the same 12
// durations into the same labels.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchClient.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "game/auction/model/AuctionManager.h"
#include "game/auction/view/tab/AuctionListRow.h"

namespace {

// Both benchmarks build the same Rows fixture, which starts a client, opens the auction tab,
// creates the listings and fills the rows in view from clones of the grid's item model. One
// benchmark then drives the rows through updateLastTime; the other finds the labels inside those
// same widgets and writes the text itself. Setup stays outside the timed loops, so the two results
// differ only in how a label gets its text.
constexpr int kListings = 500;
constexpr int kVisible = 12;
constexpr int kSeconds = 60;
constexpr int64_t kNow = 1767225600;

struct Rows {
    BenchClient client;
    std::vector<std::shared_ptr<AuctionVo>> list;
    std::vector<engine::Widget::Ptr> widgets;
    AuctionListRow::RowSettings settings;
    std::vector<std::unique_ptr<AuctionListRow>> rows;
    // Stays false on either early return in the constructor, so both benchmarks test it before
    // using rows or widgets.
    bool ok = false;

    Rows() {
        if (!client.startAndLoad()) {
            return;
        }
        AppContext& ctx = client.ctx();
        ctx.gameManager().setServerTime(kNow);
        AuctionManager& model = ctx.modules().get<AuctionManager>();
        const std::vector<const AuctionBaseVo*>& any = model.getBaseVoListByTabType(1, 1);
        View* tab = ctx.game().ui().open("AuctionAuctionTab");
        if (any.empty() || !tab) {
            return;
        }
        for (int i = 0; i < kListings; ++i) {
            AuctionListingRecord r;
            r.id = "lot" + std::to_string(i);
            r.item_id = any.front()->getTid();
            r.num = 1;
            r.start_time = kNow - 60;
            // End times step by 7 seconds: row 0 ends at kNow + 200 and row 11 at kNow + 277.
            // After the last tick, kNow + 60, they still have 140 and 217 seconds left, so no
            // visible listing expires during a run.
            r.end_time = kNow + 200 + i * 7;
            r.cur_price = 750;
            list.push_back(model.createAuctionVo(r));
        }
        const engine::Widget::Ptr model0 = tab->getWidget<engine::GridView>("gvList")->getItemModel();
        for (int i = 0; i < kVisible; ++i) {
            // Each row gets its own clone, and the vector keeps it so the baseline can look up its
            // label later.
            widgets.push_back(model0->clone());
            rows.push_back(std::make_unique<AuctionListRow>(settings, widgets.back()));
            rows.back()->fill(ctx, list[size_t(i)], [](const std::shared_ptr<AuctionVo>&, int) {});
        }
        ok = true;
    }
};

void BM_AuctionRowsTick(benchmark::State& state) {
    Rows r;
    if (!r.ok) {
        state.SkipWithError("the client did not start or the tab did not open");
        return;
    }
    for (auto _ : state) {
        // One iteration is 60 × 12 = 720 updates, and the reported time covers them all.
        for (int s = 1; s <= kSeconds; ++s) {
            for (const auto& row : r.rows) {
                row->updateLastTime(kNow + s);
            }
        }
    }
}
BENCHMARK(BM_AuctionRowsTick)->Unit(benchmark::kMicrosecond);

void BM_AuctionRowsTick_PlainBaseline(benchmark::State& state) {
    Rows r;
    if (!r.ok) {
        state.SkipWithError("the client did not start or the tab did not open");
        return;
    }
    std::vector<std::shared_ptr<engine::Label>> labels;
    for (const auto& w : r.widgets) {
        labels.push_back(w->seek<engine::Label>("labLastTime"));
    }
    for (auto _ : state) {
        for (int s = 1; s <= kSeconds; ++s) {
            for (size_t i = 0; i < labels.size(); ++i) {
                // Labels were collected in widget order, so index i pairs with the listing that
                // filled row i.
                labels[i]->setText(TimeUtil::secondNormalTime(r.list[i]->getEndTime() - (kNow + s)));
            }
        }
    }
}
BENCHMARK(BM_AuctionRowsTick_PlainBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
