// Parsing a table file of item rows of about 2 MB (the size of the item table) into the value
// tree, against nlohmann::json::parse of the same rows written as JSON. Both parse from memory
// into a full tree, and both trees are destroyed inside the timed loop. The JSON text is the
// larger one (quoted keys, integer keys as strings): compare times for the same content.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <random>
#include <string>

#include "core/global/ConfigParser.h"

namespace {

struct Texts {
    std::string table;
    std::string json;
};

// Seeded rows shaped like the item table's: a dozen integer fields, a ten-digit sort, texts in
// both markups, lists of icon and where-to-get ids, and an award list.
Texts makeTexts(size_t targetBytes) {
    std::mt19937 rng(20240607);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Texts t;
    t.table = "-- 1 item_data.xlsx\nlocal item_data = {\n";
    t.json = "{\n";
    bool first = true;
    for (int id = 1000001; t.table.size() < targetBytes; id += pick(1, 9)) {
        std::string name = "物品" + std::to_string(id);
        long long sort = 5000000000LL + pick(0, 999999999);
        std::string des = "[c6c4bb]使用后获得" + std::to_string(pick(1, 99)) + "个[-]<br/>[74fd54]绑定[-]";
        std::string get = "<font color='#f1d593'>活动产出</font><br/>商城购买";
        std::string icon = std::to_string(pick(10000, 99999));
        std::string access = std::to_string(pick(1, 300)) + "," + std::to_string(pick(1, 300));
        int type = pick(1, 9), sub = pick(0, 20), lv = pick(1, 300), num = pick(1, 9999);
        std::string awardTable, awardJson;
        for (int a = 0, n = pick(0, 3); a < n; ++a) {
            int tid = pick(1000001, 1099999), cnt = pick(1, 100);
            awardTable += "{tid=" + std::to_string(tid) + ",num=" + std::to_string(cnt) + ",bind=1},";
            awardJson += std::string(a ? "," : "") + "{\"tid\":" + std::to_string(tid) +
                         ",\"num\":" + std::to_string(cnt) + ",\"bind\":1}";
        }
        t.table += "\t[" + std::to_string(id) + "] = {id=" + std::to_string(id) + ",name=\"" + name +
                   "\",type =" + std::to_string(type) + ",subtype=" + std::to_string(sub) +
                   ",sort=" + std::to_string(sort) + ",job=0,min_level=" + std::to_string(lv) +
                   ",max_num=" + std::to_string(num) + ",is_batch=1,default_color=" + std::to_string(pick(1, 6)) +
                   ",destroyable=1,icon={" + icon + "},uicode=0,itemkind=\"消耗品\",itemdes=\"" + des + "\",getdes=\"" +
                   get + "\",rate=0.005,sex =0,access={" + access + "},list={" + awardTable + "}},\n";
        t.json += std::string(first ? "" : ",\n") + "\"" + std::to_string(id) + "\":{\"id\":" + std::to_string(id) +
                  ",\"name\":\"" + name + "\",\"type\":" + std::to_string(type) +
                  ",\"subtype\":" + std::to_string(sub) + ",\"sort\":" + std::to_string(sort) +
                  ",\"job\":0,\"min_level\":" + std::to_string(lv) + ",\"max_num\":" + std::to_string(num) +
                  ",\"is_batch\":1,\"default_color\":" + std::to_string(pick(1, 6)) + ",\"destroyable\":1,\"icon\":[" +
                  icon + "],\"uicode\":0,\"itemkind\":\"消耗品\",\"itemdes\":\"" + des + "\",\"getdes\":\"" + get +
                  "\",\"rate\":0.005,\"sex\":0,\"access\":[" + access + "],\"list\":[" + awardJson + "]}";
        first = false;
    }
    t.table += "}\nreturn item_data\n";
    t.json += "\n}\n";
    return t;
}

const Texts& texts() {
    static const Texts t = makeTexts(2 << 20);
    return t;
}

void BM_ParseItemTable_TableFile(benchmark::State& state) {
    const std::string& text = texts().table;
    for (auto _ : state) {
        cfg::ParseError err;
        auto doc = cfg::parseTableFile("config/item_data", text, err);
        if (!doc) {
            state.SkipWithError(err.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(doc->root().tableValue().size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["MB"] = double(text.size()) / (1 << 20);
}
BENCHMARK(BM_ParseItemTable_TableFile)->Unit(benchmark::kMillisecond);

void BM_ParseItemTable_JsonBaseline(benchmark::State& state) {
    const std::string& text = texts().json;
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(j.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["MB"] = double(text.size()) / (1 << 20);
}
BENCHMARK(BM_ParseItemTable_JsonBaseline)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
