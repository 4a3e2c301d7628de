#pragma once
#include <cstdint>
#include <vector>

// One item gain as the features report it: the item's template id, the quality colour it came
// in (`PropsConst::ColorType`), the count, and the bonuses that raised it.
struct PropsGainRecord {
    // A bonus: its kind (`PropsConst::Addition`) and its size in percent.
    struct Source {
        int64_t key = 0;
        double value = 0;
    };
    int64_t props_tid = 0;
    int64_t color = 0;
    int64_t num = 0;
    std::vector<Source> source_list;
};
