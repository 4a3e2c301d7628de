// One frame's trigger test of the own actor over 50 areas of a scene (boxes of 100 to 2,000
// units spread over 10,000 by 10,000, the actor walking a fixed loop through them) through
// `TriggerAreaSet`, against the same box tests and inside flags over a plain vector of structs.
// Goal: within 1.5x.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/global/ConfigParser.h"
#include "core/global/ConfigView.h"
#include "game/scene/TriggerAreaSet.h"
#include "game/scene/vo/SceneLayoutVo.h"

namespace {

constexpr int kAreas = 50;
// The walk's points lie about 98 units apart, on a circle of radius 4,000.
constexpr int kSteps = 256;

struct Box {
    double x, z, w, h;
};

// The fixed seed gives both benchmarks the same boxes. Values are rounded to whole numbers so that
// the integer casts in layoutText lose nothing. x and z are the box's centre, as the baseline's
// test reads them.
std::vector<Box> makeBoxes() {
    std::mt19937 rng(20261230);
    std::uniform_real_distribution<double> coord(0, 10000);
    std::uniform_real_distribution<double> size(100, 2000);
    std::vector<Box> boxes;
    for (int i = 0; i < kAreas; ++i) {
        boxes.push_back({std::round(coord(rng)), std::round(coord(rng)), std::round(size(rng)), std::round(size(rng))});
    }
    return boxes;
}

// Points on a circle around (5000, 5000), so both coordinates stay within 1,000 to 9,000. The last
// point is one step short of the first, so wrapping the index closes the loop without a repeated
// point.
std::vector<std::pair<double, double>> makeWalk() {
    std::vector<std::pair<double, double>> walk;
    for (int i = 0; i < kSteps; ++i) {
        const double a = 2 * 3.14159265358979 * i / kSteps;
        walk.emplace_back(5000 + 4000 * std::cos(a), 5000 + 4000 * std::sin(a));
    }
    return walk;
}

// Writes the boxes as the table text that the config parser reads, so the area set is built from
// parsed rows and not from Box values.
std::string layoutText(const std::vector<Box>& boxes) {
    std::string text = "return { sceneId = 1, npcBornAttrs = {}, trigger = {";
    int id = 1;
    for (const Box& b : boxes) {
        // Raised before use, so the ids run 4, 7, ... 151, with gaps between them.
        id += 3;
        text += "[" + std::to_string(id) + "] = { name = \"\", shape = 0, worldPos = { " +
                std::to_string(int64_t(b.x)) + ", 0, " + std::to_string(int64_t(b.z)) +
                " }, width = " + std::to_string(int64_t(b.w)) + ", height = " + std::to_string(int64_t(b.h)) +
                ", enterEvent = 3, enterEventParams = { 1 }, leaveEvent = 3, leaveEventParams = { 1 }, isBegin = 0 },";
    }
    return text + "} }";
}

void BM_TriggerAreas(benchmark::State& state) {
    cfg::ParseError err;
    auto doc = cfg::parseTableFile("config/maps/1", layoutText(makeBoxes()), err);
    // The view points into doc's root table, and doc stays in scope for the whole benchmark.
    const SceneLayoutVo layout = SceneLayoutVo::parse(cfg::View(&doc->root().tableValue(), "maps/1", std::string()));
    TriggerAreaSet areas;
    // The set is given the layout's address; layout is declared first and so is destroyed after
    // it.
    areas.reset(&layout);
    const auto walk = makeWalk();
    std::vector<const TriggerRow*> left;
    std::vector<const TriggerRow*> entered;
    size_t step = 0;
    for (auto _ : state) {
        // Clearing keeps the vectors' capacity, so later steps can reuse the memory.
        left.clear();
        entered.clear();
        const auto& [x, z] = walk[step++ % walk.size()];
        areas.update(x, z, left, entered);
        benchmark::DoNotOptimize(left.size() + entered.size());
    }
}
BENCHMARK(BM_TriggerAreas);

void BM_TriggerAreas_PlainBaseline(benchmark::State& state) {
    const std::vector<Box> boxes = makeBoxes();
    // One flag per box, by index, kept from step to step. All start as outside, so a box that
    // holds the first point counts as entered.
    std::vector<char> inside(boxes.size(), 0);
    const auto walk = makeWalk();
    std::vector<const Box*> left;
    std::vector<const Box*> entered;
    size_t step = 0;
    for (auto _ : state) {
        left.clear();
        entered.clear();
        // The index wraps after 256 steps, back to the walk's start.
        const auto& [x, z] = walk[step++ % walk.size()];
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            // Doubling the distance compares it with the full size, edges included. With b.x =
            // 5000 and b.w = 300, x = 5150 gives 300 <= 300 and is inside; 5151 gives 302 and is
            // outside.
            const bool in = std::abs(x - b.x) * 2 <= b.w && std::abs(z - b.z) * 2 <= b.h;
            // Only a change of side is recorded; a box that stays inside or outside adds nothing
            // to either list.
            if (in != bool(inside[i])) {
                inside[i] = in;
                (in ? entered : left).push_back(&b);
            }
        }
        benchmark::DoNotOptimize(left.size() + entered.size());
    }
}
BENCHMARK(BM_TriggerAreas_PlainBaseline);

} // namespace

BENCHMARK_MAIN();
