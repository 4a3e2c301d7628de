#pragma once
#include <cstdint>

// One entry of an attribute list: an attribute id of `AttConst` and a value in that
// attribute's stored unit.
struct AttKeyValue {
    int64_t key = 0;
    double value = 0;
};
