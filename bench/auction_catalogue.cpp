// The auction catalogue: the model built from 5,000 rows of `auction_item_cfg` (the table parsed
// once beforehand) against a plain loop copying the same rows into a hash map and a class
// index, and the browse filter over a class of 700 items (every sub type of big type 1, half
// of them equipment) against a plain vector filter-and-sort of the same items as structs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BenchClient.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/auction/model/AuctionManager.h"
#include "game/props/PropsConst.h"
#include "game/role/model/RoleManager.h"

namespace {

constexpr int kRows = 5000;
// Divisible by 7, so the class spreads evenly over its sub types, 100 rows to each. The timed
// filters, the item tables and the plain baseline all take their row range from this one constant.
constexpr int kClassRows = 700;

// Row i: the first 700 under big type 1 (sub types 1 to 7), the rest under big types 2 to 4;
// the even ones of the 700 are equipment of rebirth 0 to 3, colours 4 to 6 throughout, sort
// values that run against the tids.
struct Row {
    int64_t tid;
    int big, sub;
    bool equip;
    int zs, colour;
    int64_t sort;
};
// Everything about a row follows from its index, so the tables on disk and the structs of the
// plain baseline agree without sharing storage. Row 4, for example, is tid 700004, big type 1, sub
// type 5, equipment, zs 0, colour 5 and sort 4996 * 7 % 1000 = 972. The sort values fall by 7 a
// row and wrap (row 142 has 6, row 143 has 999); as 7 and 1000 share no factor, no two of the 700
// are equal.
Row rowOf(int i) {
    const bool inClass = i < kClassRows;
    return {700000 + i, inClass ? 1 : 2 + i % 3, 1 + i % 7, inClass && i % 2 == 0, i % 4, 4 + i % 3,
            int64_t(kRows - i) * 7 % 1000};
}

// Holds the resource folder on disk for as long as the object lives. Each benchmark declares it
// before its client, so the client is destroyed first and the folder removed after it.
struct BenchRes {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "auction-catalogue-res";
    BenchRes() {
        // A recursive copy without an overwrite option throws on a file that already exists, so
        // leftovers of an earlier run have to go first.
        std::filesystem::remove_all(dir);
        std::filesystem::copy(CLIENT_RES_DIR, dir, std::filesystem::copy_options::recursive);
        std::string items = "local item_data = {\n", equips = "local equip_attr_cfg = {\n";
        std::string auction = "local auction_item_cfg = {\n";
        for (int i = 0; i < kRows; ++i) {
            const Row r = rowOf(i);
            const std::string tid = std::to_string(r.tid);
            auction += "[" + tid + "] = { flag_type = " + std::to_string(r.big) + ", flag_sub_type = " +
                       std::to_string(r.sub) + ", base_price = 750, max_price = 1500, raise = 150, batch_sell = 0 },\n";
            // Rows past the class get an auction entry only; the item and equipment tables written
            // here hold nothing for their tids.
            if (i < kClassRows) {
                const int64_t type = r.equip ? PropsConst::PropsType::RoleEquip : PropsConst::PropsType::Normal;
                items += "[" + tid + "] = { name = \"a\", type = " + std::to_string(type) + ", subtype = 1, sort = " +
                         std::to_string(r.sort) + ", max_num = 1, default_color = " + std::to_string(r.colour) +
                         ", icon = {1} },\n";
                if (r.equip) {
                    equips += "[" + tid + "] = { star = 0, list = {}, equip_att = 100, zhuansheng = " +
                              std::to_string(r.zs) + ", suit = 0, type = 0 },\n";
                }
            }
        }
        // Opening the stream truncates the shipped table that was just copied. Each temporary
        // stream closes at the end of its statement, so the tables are written out before a client
        // is made over the folder.
        std::ofstream(dir / "config/item_data.tbl") << items << "}\nreturn item_data\n";
        std::ofstream(dir / "config/equip_attr_cfg.tbl") << equips << "}\nreturn equip_attr_cfg\n";
        std::ofstream(dir / "config/auction_item_cfg.tbl") << auction << "}\nreturn auction_item_cfg\n";
    }
    ~BenchRes() {
        std::error_code ec;
        // With the error code a failed removal is dropped rather than thrown out of the
        // destructor.
        std::filesystem::remove_all(dir, ec);
    }
};

// The library may call a benchmark function several times while it settles the iteration count, so
// the folder and client are set up anew on each call, outside the timed loop.
void BM_AuctionCatalogueBuild(benchmark::State& state) {
    BenchRes res;
    BenchClient client(res.dir.string());
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start or its loading did not end");
        return;
    }
    size_t types = 0;
    for (auto _ : state) {
        // Made and destroyed inside the loop, so an iteration pays for tearing the model down as
        // well as building it.
        AuctionManager model(client.ctx());
        types = model.getTabBigTypeList().bigTypes.size();
        benchmark::DoNotOptimize(&model);
    }
    state.counters["bigTypes"] = double(types);
}
BENCHMARK(BM_AuctionCatalogueBuild)->Unit(benchmark::kMicrosecond);

void BM_AuctionCatalogueBuild_PlainBaseline(benchmark::State& state) {
    BenchRes res;
    BenchClient client(res.dir.string());
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start or its loading did not end");
        return;
    }
    struct Entry {
        int64_t tid;
        int big, sub;
        int64_t start, buyNow, raise, batch;
    };
    size_t types = 0;
    for (auto _ : state) {
        std::unordered_map<int64_t, Entry> byTid;
        std::map<int, std::map<int, std::vector<const Entry*>>> byClass;
        ConfigManager::forEachRow("auction_item_cfg", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
            // The dereference relies on numeric keys, which is how the constructor above writes
            // them.
            const int64_t tid = *key.asNumber();
            Entry& e = byTid[tid];
            e = {tid,
                 int(row.getInt("flag_type")),
                 int(row.getInt("flag_sub_type")),
                 row.getInt("base_price"),
                 row.getInt("max_price"),
                 row.getInt("raise"),
                 row.getInt("batch_sell")};
            // The pointer stays good while later rows are added, because a rehash of an
            // unordered_map does not move its elements.
            byClass[e.big][e.sub].push_back(&e);
        });
        types = byClass.size();
        benchmark::DoNotOptimize(&byClass);
    }
    state.counters["bigTypes"] = double(types);
}
BENCHMARK(BM_AuctionCatalogueBuild_PlainBaseline)->Unit(benchmark::kMicrosecond);

void BM_AuctionTidList(benchmark::State& state) {
    BenchRes res;
    BenchClient client(res.dir.string());
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start or its loading did not end");
        return;
    }
    // Level 2 here and the 5 passed below correspond to roleZs and colour in the plain baseline;
    // change them together.
    client.ctx().modules().get<RoleManager>().getRoleBaseVo().setZhuanShengLevel(2);
    AuctionManager& model = client.ctx().modules().get<AuctionManager>();
    size_t found = 0;
    for (auto _ : state) {
        auto list = model.getTidListByType(1, 99, 99, 5);
        found = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_AuctionTidList)->Unit(benchmark::kMicrosecond);

void BM_AuctionTidList_PlainVectorBaseline(benchmark::State& state) {
    std::vector<Row> rows;
    for (int i = 0; i < kClassRows; ++i) {
        rows.push_back(rowOf(i));
    }
    const int roleZs = 2, colour = 5;
    size_t found = 0;
    for (auto _ : state) {
        std::vector<std::pair<int64_t, int64_t>> kept;
        for (const Row& r : rows) {
            // The level limit binds equipment only. Colour 5 falls on rows where i % 3 is 1, which
            // is 233 of the 700.
            if (r.colour == colour && (!r.equip || r.zs <= roleZs)) {
                kept.emplace_back(r.sort, r.tid);
            }
        }
        // Orders by the sort value alone: rows 1 and 4 carry 993 and 972, so row 4 comes out
        // first.
        std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<int64_t> list;
        list.reserve(kept.size());
        for (const auto& e : kept) {
            list.push_back(e.second);
        }
        found = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_AuctionTidList_PlainVectorBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
