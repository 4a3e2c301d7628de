// A full load of the bag (200 and 500 records) with ten listeners on its INIT_COMPLETE, then
// the sorted list of the All filter, against a plain baseline that builds a hash map of the
// same records, a count map by template and a vector copy sorted by the templates' sort value.
// And the bag page's full refresh (the All list, the grid's cell count, the cells in view
// bound to pooled item cells) against copying and sorting the same records and setting the
// icon and count of as many plain widgets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BenchClient.h"
#include "PropsProtocol.pb.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/bag/view/tab/BagMainTab.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "engine/app/App.h"
#include "game/bag/BagConst.h"
#include "game/bag/model/BagManager.h"
#include "game/props/PropsConst.h"

namespace {

// The two templates that ship.
constexpr int64_t kTids[] = {100001, 100002};
constexpr int64_t kSorts[] = {2000100001, 4000100002};

std::vector<PropsProtocol::pt_bag_props> makeRecords(int n) {
    std::vector<PropsProtocol::pt_bag_props> records(n);
    for (int i = 0; i < n; ++i) {
        records[i].set_id(1000 + i * 7);
        records[i].set_tid(kTids[i % 2]);
        records[i].set_count(1 + i % 9);
        records[i].set_pos(i + 1);
    }
    return records;
}

struct Listener : Lifetime {
    int64_t heard = 0;
    void onInit() { ++heard; }
};

void BM_BagFullLoad(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start or its loading did not end");
        return;
    }
    BagManager& bag = client.ctx().modules().get<BagManager>();
    std::vector<Listener> listeners(10);
    for (Listener& l : listeners) {
        bag.addEventListener<&Listener::onInit>(BagManager::EventName::INIT_COMPLETE, &l);
    }
    const auto records = makeRecords(int(state.range(0)));
    size_t shown = 0;
    for (auto _ : state) {
        bag.parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, BagConst::BAG_MAX_COUNT, records);
        BagBaseManager::ItemList all = bag.getDataByTabType(BagConst::ViewTabType::All);
        shown = all.size();
        benchmark::DoNotOptimize(all.data());
    }
    for (Listener& l : listeners) {
        bag.removeEventListener<&Listener::onInit>(BagManager::EventName::INIT_COMPLETE, &l);
    }
    state.counters["items"] = double(shown);
}
BENCHMARK(BM_BagFullLoad)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_BagFullLoad_PlainMapsBaseline(benchmark::State& state) {
    struct Item {
        int64_t id;
        int64_t tid;
        int64_t count;
        int pos;
        int64_t sort;
    };
    const auto records = makeRecords(int(state.range(0)));
    size_t shown = 0;
    for (auto _ : state) {
        std::unordered_map<int64_t, Item> items;
        std::unordered_map<int64_t, int64_t> counts;
        for (const auto& r : records) {
            const int64_t sort = kSorts[r.tid() == kTids[0] ? 0 : 1];
            items[r.id()] = Item{r.id(), r.tid(), r.count(), r.pos(), sort};
            counts[r.tid()] += r.count();
        }
        std::vector<Item> sorted;
        sorted.reserve(items.size());
        for (const auto& [id, item] : items) {
            sorted.push_back(item);
        }
        std::stable_sort(sorted.begin(), sorted.end(), [](const Item& a, const Item& b) { return a.sort > b.sort; });
        shown = sorted.size();
        benchmark::DoNotOptimize(sorted.data());
        benchmark::DoNotOptimize(counts.size());
    }
    state.counters["items"] = double(shown);
}
BENCHMARK(BM_BagFullLoad_PlainMapsBaseline)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_BagTabFullRefresh(benchmark::State& state) {
    BenchClient client;
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start or its loading did not end");
        return;
    }
    ModulesDefine& modules = client.ctx().modules();
    modules.get<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Bag, true);
    BagManager& bag = modules.get<BagManager>();
    const int n = int(state.range(0));
    bag.parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, n, makeRecords(n));
    client.ctx().globalEvents().dispatchEvent(Event::OPEN_BAG_VIEW, std::optional<TabRequest>());
    View* tab = client.ctx().game().ui().getOpenedUI("BagMainTab");
    if (!tab) {
        state.SkipWithError("the bag page did not open");
        return;
    }
    auto grid = tab->getWidget<engine::GridView>("gvBag");
    for (auto _ : state) {
        // The page's answer to a size change: cell count, the All list, the cells in view.
        bag.dispatchEvent(BagBaseManager::EventName::BAG_SIZE_CHANGE);
        benchmark::DoNotOptimize(grid->getItemCount());
    }
    state.counters["cells in view"] = double(grid->getVisibleIndices().size());
}
BENCHMARK(BM_BagTabFullRefresh)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

// The 25 cells a 500-wide grid of 90-unit cells shows at 600 units of height.
constexpr size_t kCellsInView = 25;

void BM_BagTabFullRefresh_PlainWidgetsBaseline(benchmark::State& state) {
    struct Item {
        int64_t id;
        int64_t tid;
        int64_t count;
        int64_t sort;
    };
    const auto records = makeRecords(int(state.range(0)));
    std::vector<std::shared_ptr<engine::Picture>> icons;
    std::vector<std::shared_ptr<engine::Label>> counts;
    for (size_t i = 0; i < kCellsInView; ++i) {
        icons.push_back(engine::Picture::create("imgIcon"));
        counts.push_back(engine::Label::create("lblNum"));
    }
    for (auto _ : state) {
        std::vector<Item> sorted;
        sorted.reserve(records.size());
        for (const auto& r : records) {
            sorted.push_back(Item{r.id(), r.tid(), r.count(), kSorts[r.tid() == kTids[0] ? 0 : 1]});
        }
        std::stable_sort(sorted.begin(), sorted.end(), [](const Item& a, const Item& b) { return a.sort > b.sort; });
        for (size_t i = 0; i < kCellsInView && i < sorted.size(); ++i) {
            icons[i]->loadTexture("image/props/" + std::to_string(sorted[i].tid) + ".png");
            counts[i]->setText(std::to_string(sorted[i].count));
        }
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_BagTabFullRefresh_PlainWidgetsBaseline)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
