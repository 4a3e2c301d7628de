#pragma once
#include <cstdint>

// One quench slot of a position as the quench table gives it: its order, the attribute it
// raises, the amount per quench, its colour and the most quenches it takes.
struct QuenchSlot {
    int order = 0;
    int64_t type = 0;
    int64_t val = 0;
    int64_t color = 0;
    int64_t times = 0;
};
