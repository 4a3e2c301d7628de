// The add-equipment candidate search over a bag of 300 equipment items, against a plain loop
// over a vector of the same items that makes the same six tests with one hash lookup each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchClient.h"
#include "PropsProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "engine/app/App.h"
#include "game/bag/model/BagManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/props/PropsConst.h"
#include "game/role/model/RoleManager.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

namespace {

// Times the search for bag equipment that meets one synthesis requirement, and the same filter
// written by hand over a flat vector. Both sides get their items from one template formula: the
// client reads it through generated resource tables and bag records, the baseline copies it
// straight into structs. The tables have to be on disk before the client starts, so the resource
// directory is built first. Each side reports how many items it found, which shows whether the two
// filters agree.
constexpr int kItems = 300;
constexpr int kTemplates = 60;

// Template i: position 2 to 11, colour 3 to 6, career 1 or 2, tier 0 to 2, star 0 to 2.
struct Template {
    int64_t tid;
    int pos, colour, job, zs, star;
};
// Template 30 has position 2, colour 5, career 1, tier 0 and star 1. It is the only one of the 60
// that meets the requirement, so the baseline finds its five copies among the 300 items.
Template templateOf(int i) { return {500000 + i, 2 + i % 10, 3 + i % 4, 1 + i % 2, i % 3, (i / 3) % 3}; }

// A copy of the shipped resources whose item and catalogue tables hold the templates, and a
// table with the one requirement searched for.
struct BenchRes {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "equip-candidates-res";
    BenchRes() {
        // Clears what an interrupted run may have left, since the copy below fails on files that
        // already exist.
        std::filesystem::remove_all(dir);
        std::filesystem::copy(CLIENT_RES_DIR, dir, std::filesystem::copy_options::recursive);
        std::string items = "local item_data = {\n", equips = "local equip_attr_cfg = {\n";
        for (int i = 0; i < kTemplates; ++i) {
            // Type, position, career and colour go into the item table, tier and star into the
            // equipment table. The baseline's single hash lookup stands for the step from one to
            // the other.
            const Template t = templateOf(i);
            const std::string tid = std::to_string(t.tid);
            items += "[" + tid + "] = { name = \"e\", type = " + std::to_string(PropsConst::PropsType::RoleEquip) +
                     ", subtype = " + std::to_string(t.pos) + ", sort = " + tid + ", job = " + std::to_string(t.job) +
                     ", max_num = 1, default_color = " + std::to_string(t.colour) + ", icon = {1} },\n";
            equips += "[" + tid + "] = { star = " + std::to_string(t.star) + ", list = {}, equip_att = 100, " +
                      "zhuansheng = " + std::to_string(t.zs) + ", suit = 0, type = 0 },\n";
        }
        std::ofstream(dir / "config/item_data.tbl") << items << "}\nreturn item_data\n";
        std::ofstream(dir / "config/equip_attr_cfg.tbl") << equips << "}\nreturn equip_attr_cfg\n";
        std::ofstream(dir / "config/bench_equip_add.tbl")
            << "return { [1] = { pos = {2, 3, 4}, default_color = 5, zhuansheng = 0, star = 1, num = 2 } }\n";
    }
    ~BenchRes() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

std::vector<PropsProtocol::pt_bag_props> makeRecords() {
    std::vector<PropsProtocol::pt_bag_props> records(kItems);
    for (int i = 0; i < kItems; ++i) {
        records[i].set_id(1000 + i);
        // Repeats the 60 templates five times; the ids and the bag positions stay distinct.
        records[i].set_tid(templateOf(i % kTemplates).tid);
        records[i].set_count(1);
        records[i].set_pos(i + 1);
    }
    return records;
}

void BM_EquipCandidates(benchmark::State& state) {
    // Declared before the client, so the directory exists when the client starts and is removed
    // after the client is destroyed.
    BenchRes res;
    BenchClient client(res.dir.string());
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start or its loading did not end");
        return;
    }
    // The career has to be 1, the value the baseline compares with.
    client.ctx().modules().get<RoleManager>().getRoleBaseVo().setCareer(1);
    client.ctx().modules().get<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 1000, makeRecords());
    SynthesisEquipAddVo vo;
    vo.parseConfigData(ConfigManager::getConfig("bench_equip_add", 1));
    const EquipManager& equip = client.ctx().modules().get<EquipManager>();
    size_t found = 0;
    for (auto _ : state) {
        auto list = equip.getAddMaterialListByVo(vo);
        found = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_EquipCandidates)->Unit(benchmark::kMicrosecond);

void BM_EquipCandidates_PlainVectorBaseline(benchmark::State& state) {
    struct Item {
        int64_t id, tid;
        bool roleEquip;
        int job, colour, pos;
    };
    struct Entry {
        int zs, star;
    };
    std::vector<Item> items;
    std::unordered_map<int64_t, Entry> catalogue;
    for (int i = 0; i < kItems; ++i) {
        const Template t = templateOf(i % kTemplates);
        items.push_back({1000 + i, t.tid, true, t.job, t.colour, t.pos});
        catalogue[t.tid] = {t.zs, t.star};
    }
    // Repeats by hand the requirement row written by BenchRes; a change to either has to be made
    // in both, or the found counts drift apart.
    const std::vector<int64_t> positions{2, 3, 4};
    const int career = 1, colour = 5, zs = 0, star = 1;
    size_t found = 0;
    for (auto _ : state) {
        std::vector<const Item*> list;
        for (const Item& item : items) {
            // The tests on the item itself come first, so most items are dropped before the hash
            // lookup.
            if (!item.roleEquip || item.job != career || item.colour != colour) {
                continue;
            }
            auto it = catalogue.find(item.tid);
            if (it == catalogue.end() || it->second.zs != zs || it->second.star != star) {
                continue;
            }
            if (std::find(positions.begin(), positions.end(), item.pos) != positions.end()) {
                list.push_back(&item);
            }
        }
        found = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_EquipCandidates_PlainVectorBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
