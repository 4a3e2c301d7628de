#pragma once
#include <cstdint>

// An item id with a quantity, as the territory's server lists carry them.
struct ItemCount {
    int64_t tid = 0;
    int64_t count = 0;
    bool operator==(const ItemCount&) const = default;
};
