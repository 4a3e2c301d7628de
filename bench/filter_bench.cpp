// The banned-word list of 5,000 entries (literal UTF-8 words, one in twenty with pattern
// operators) over a 200-byte chat text: the check of a clean text and the masking of a text
// holding three banned words, against a plain loop of std::string_view::find (and replacement)
// over the literal entries alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchClient.h"
#include "game/common/FilterWordsManager.h"

namespace {

constexpr size_t kEntries = 5000;

// A CJK character from a block of 2,000, as UTF-8.
std::string cjk(int index) {
    char32_t c = 0x4E00 + static_cast<char32_t>(index);
    std::string out;
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
    return out;
}

struct Data {
    std::vector<std::string> entries;
    std::vector<std::string> literals;
    std::string clean;
    std::string dirty;
};

Data makeData() {
    std::mt19937 rng(20261228);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Data d;
    for (size_t i = 0; i < kEntries; ++i) {
        // Words from the first 1,500 characters; the texts use the other 500.
        std::string word = cjk(pick(0, 1499)) + cjk(pick(0, 1499));
        if (pick(0, 1)) {
            word += cjk(pick(0, 1499));
        }
        if (i % 20 == 19) {
            const char* ops[] = {"%s*", ".-", "[%d%p]?", "%a+"};
            word = cjk(pick(0, 1499)) + ops[pick(0, 3)] + cjk(pick(0, 1499));
        } else {
            d.literals.push_back(word);
        }
        d.entries.push_back(word);
    }
    while (d.clean.size() < 200) {
        d.clean += pick(0, 4) ? cjk(pick(1500, 1999)) : std::string("ok ");
    }
    // Three banned words spread over the text.
    for (size_t k = 0; k < 3; ++k) {
        d.dirty += d.clean.substr(k * 60, 60) + d.literals[k * 1000];
    }
    d.dirty += d.clean.substr(180);
    return d;
}

const Data& data() {
    static const Data d = makeData();
    return d;
}

// A client over a resource folder holding only the list.
struct FilterClient {
    std::filesystem::path dir;
    std::unique_ptr<BenchClient> client;
    FilterWordsManager filter;
    FilterClient() {
        dir = std::filesystem::temp_directory_path() / ("filter-bench-res-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "config");
        std::ofstream out(dir / "config" / "filter_words.tbl");
        out << "return {\n";
        for (const std::string& e : data().entries) {
            out << "\"" << e << "\",\n";
        }
        out << "}\n";
        out.close();
        client = std::make_unique<BenchClient>(dir.string());
        filter.parseFilterWords();
    }
    ~FilterClient() {
        client.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_CheckClean(benchmark::State& state) {
    FilterClient c;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.filter.checkHasFileter(data().clean));
    }
}
BENCHMARK(BM_CheckClean);

void BM_CheckCleanBaseline(benchmark::State& state) {
    std::string_view text = data().clean;
    for (auto _ : state) {
        bool found = false;
        for (const std::string& w : data().literals) {
            if (text.find(w) != std::string_view::npos) {
                found = true;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_CheckCleanBaseline);

void BM_Replace(benchmark::State& state) {
    FilterClient c;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.filter.replaceFilter(data().dirty));
    }
}
BENCHMARK(BM_Replace);

void BM_ReplaceBaseline(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = data().dirty;
        for (const std::string& w : data().literals) {
            size_t at = text.find(w);
            if (at == std::string::npos) {
                continue;
            }
            std::string out;
            size_t from = 0;
            for (; at != std::string::npos; at = text.find(w, from)) {
                out.append(text, from, at - from);
                out += '*';
                from = at + w.size();
            }
            out.append(text, from, std::string::npos);
            text.swap(out);
        }
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ReplaceBaseline);

} // namespace

BENCHMARK_MAIN();
