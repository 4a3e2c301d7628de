#pragma once
#include <cstdint>
#include <string>

// One blessing of the campfire party: who blessed, the portrait resource id and the language
// id of the blessing text.
struct BlessRecord {
    std::string name;
    int64_t head_icon = 0;
    int64_t lan_id = 0;
};
