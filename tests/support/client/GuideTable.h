#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "support/EngineFixture.h"

// Resources whose guide table holds one guide of plain steps, written over the shipped table
// (which does not carry the feature guides under their ids yet).
inline FixtureOptions oneGuideTable(int64_t guideId, int steps) {
    std::string list;
    for (int i = 0; i < steps; ++i) {
        list += std::string(i ? ", " : "") + "{ taskword = 1, open_module = 0, item_id = {} }";
    }
    return {.files = {{"config/guide.tbl", "return { [" + std::to_string(guideId) +
                                               "] = { id = 0, open_mode = 2, guide_step = { " + list + " } } }"}}};
}
