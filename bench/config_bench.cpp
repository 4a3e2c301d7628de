// Parsing a table file of item rows of about 2 MB (the size of the item table) into the value
// tree, against nlohmann::json::parse of the same rows written as JSON; once with rows of mixed
// fields, once with rows of exactly the item template's 27 fields in its order. Both parse from memory
// into a full tree, and both trees are destroyed inside the timed loop. The JSON text is the
// larger one (quoted keys, integer keys as strings): compare times for the same content.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <random>
#include <string>

#include "core/global/ConfigParser.h"

namespace {

// One set of rows written twice, as a Lua-style table file and as a JSON object. The two strings
// are built side by side, so a field added to one row format has to be added to the other as well.
struct Texts {
    std::string table;
    std::string json;
};

// Seeded rows shaped like the item table's: a dozen integer fields, a ten-digit sort, texts in
// both markups, lists of icon and where-to-get ids, and an award list.
Texts makeTexts(size_t targetBytes, bool templateRows) {
    // The fixed seed gives the same draws on each run with the same standard library, so timings
    // can be compared between runs.
    std::mt19937 rng(20240607);
    // Both bounds are inclusive. Each call advances the shared generator, so adding or removing a
    // draw changes the values that come after it.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Texts t;
    t.table = "-- 1 item_data.xlsx\nlocal item_data = {\n";
    t.json = "{\n";
    bool first = true;
    // Only the table text is measured against the target, and the last row may run past it. The
    // step of 1 to 9 keeps the ids unique and rising but leaves gaps, so the keys are sparse and
    // not a plain array sequence.
    for (int id = 1000001; t.table.size() < targetBytes; id += pick(1, 9)) {
        std::string name = "物品" + std::to_string(id);
        // Runs from 5000000000 to 5999999999, which is beyond 32 bits, so both parsers have to
        // read it as a wider number.
        long long sort = 5000000000LL + pick(0, 999999999);
        std::string des = "[c6c4bb]使用后获得" + std::to_string(pick(1, 99)) + "个[-]<br/>[74fd54]绑定[-]";
        // The markup uses single quotes because the texts are pasted unescaped between double
        // quotes in both formats. A double quote, backslash or line break in any of these values
        // would break the rows.
        std::string get = "<font color='#f1d593'>活动产出</font><br/>商城购买";
        std::string icon = std::to_string(pick(10000, 99999));
        std::string access = std::to_string(pick(1, 300)) + "," + std::to_string(pick(1, 300));
        int type = pick(1, 9), sub = pick(0, 20), lv = pick(1, 300), num = pick(1, 9999);
        std::string awardTable, awardJson;
        // The count is drawn once, in the loop's initialiser. With 0 awards the lists come out as
        // {} and []. The table form may keep its trailing comma, while JSON needs the comma placed
        // before each element but the first.
        for (int a = 0, n = pick(0, 3); a < n; ++a) {
            int tid = pick(1000001, 1099999), cnt = pick(1, 100);
            awardTable += "{tid=" + std::to_string(tid) + ",num=" + std::to_string(cnt) + ",bind=1},";
            awardJson += std::string(a ? "," : "") + "{\"tid\":" + std::to_string(tid) +
                         ",\"num\":" + std::to_string(cnt) + ",\"bind\":1}";
        }
        if (templateRows) {
            // Converted once, so both texts carry identical digits for these five fields.
            const std::string ints[] = {std::to_string(type), std::to_string(sub), std::to_string(sort),
                                        std::to_string(lv), std::to_string(num)};
            t.table += "\t[" + std::to_string(id) + "] = { name = \"" + name + "\", type = " + ints[0] +
                       ", subtype = " + ints[1] + ", sub_subtype = 0, sort = " + ints[2] + ", job = 0, min_level = " +
                       ints[3] + ", max_num = " + ints[4] + ", is_batch = 1, default_color = 3, destroyable = 1, icon = {" +
                       icon + "}, uicode = 0, itemkind = \"消耗品\", itemdes = \"" + des + "\", getdes = \"" + get +
                       "\", market_ftype = 0, drop_effect = 0, usecon = \"1级\", sex = 0, bag_tabtype = 0, "
                       "bag_fastuse = 2, corner_icon = 0, light = 0, chip_sign = 0, access = {" + access + "} },\n";
            t.json += std::string(first ? "" : ",\n") + "\"" + std::to_string(id) + "\":{\"name\":\"" + name +
                      "\",\"type\":" + ints[0] + ",\"subtype\":" + ints[1] + ",\"sub_subtype\":0,\"sort\":" + ints[2] +
                      ",\"job\":0,\"min_level\":" + ints[3] + ",\"max_num\":" + ints[4] +
                      ",\"is_batch\":1,\"default_color\":3,\"destroyable\":1,\"icon\":[" + icon +
                      "],\"uicode\":0,\"itemkind\":\"消耗品\",\"itemdes\":\"" + des + "\",\"getdes\":\"" + get +
                      "\",\"market_ftype\":0,\"drop_effect\":0,\"usecon\":\"1级\",\"sex\":0,\"bag_tabtype\":0,"
                      "\"bag_fastuse\":2,\"corner_icon\":0,\"light\":0,\"chip_sign\":0,\"access\":[" + access + "]}";
            first = false;
            // Skips the mixed row below; the id still advances, as the step is in the loop header.
            // The first flag therefore has to be cleared in this branch too.
            continue;
        }
        // Unlike the template rows, these repeat the id as a field, hold a fractional rate and a
        // list of nested tables, and have uneven spacing around the equals signs.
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

// Both sets are built on the first call, whichever one is asked for, and live until the program
// ends, so the returned reference stays valid. The callers fetch their text before the timed loop
// starts, which keeps generation out of the measurement.
const Texts& texts(bool templateRows = false) {
    static const Texts mixed = makeTexts(2 << 20, false);
    static const Texts rows = makeTexts(2 << 20, true);
    return templateRows ? rows : mixed;
}

void parseTable(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        // Declared inside the loop so that each pass starts with a fresh error and destroys its
        // document before the next one.
        cfg::ParseError err;
        auto doc = cfg::parseTableFile("config/item_data", text, err);
        if (!doc) {
            state.SkipWithError(err.message.c_str());
            // SkipWithError does not leave the loop by itself, so the break is needed.
            break;
        }
        benchmark::DoNotOptimize(doc->root().tableValue().size());
    }
    // The library expects the total over all iterations; the casts keep the product in 64 bits.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["MB"] = double(text.size()) / (1 << 20);
}

void parseJson(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        // No error branch is needed here, as parse throws on malformed text by default instead of
        // returning an empty result.
        nlohmann::json j = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(j.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["MB"] = double(text.size()) / (1 << 20);
}

void BM_ParseItemTable_TableFile(benchmark::State& state) { parseTable(state, texts().table); }
BENCHMARK(BM_ParseItemTable_TableFile)->Unit(benchmark::kMillisecond);
void BM_ParseItemTable_JsonBaseline(benchmark::State& state) { parseJson(state, texts().json); }
BENCHMARK(BM_ParseItemTable_JsonBaseline)->Unit(benchmark::kMillisecond);
void BM_ParseItemTemplates_TableFile(benchmark::State& state) { parseTable(state, texts(true).table); }
BENCHMARK(BM_ParseItemTemplates_TableFile)->Unit(benchmark::kMillisecond);
void BM_ParseItemTemplates_JsonBaseline(benchmark::State& state) { parseJson(state, texts(true).json); }
BENCHMARK(BM_ParseItemTemplates_JsonBaseline)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
