#pragma once
#include <cstdint>
#include <string>

// One inspire of the faction boss: who inspired, the damage bonus as the server sends it
// (hundredths of a percent) and the player's head-icon id.
struct InspireRecord {
    std::string name;
    int64_t hurtRate = 0;
    int64_t headIcon = 0;
};
