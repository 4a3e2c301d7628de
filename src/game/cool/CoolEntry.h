#pragma once
#include <cstdint>

// The cooldown of one key (a skill's cooldown group, or the skill itself). Times are
// milliseconds since start.
struct CoolEntry {
    // The skill whose use started it.
    int64_t skillId = 0;
    // That skill's full cooldown.
    int64_t coolTime = 0;
    int64_t startTime = 0;
    // From then on the skill counts as ready.
    int64_t endTime = 0;
    // The share of the full cooldown passed, as of the last sweep.
    double percent = 0;
    // Set by the skill panel once it has shown the skill ready for this entry.
    bool isEnd = false;
    // Tells this entry from a later one of the same key.
    uint64_t serial = 0;
};
