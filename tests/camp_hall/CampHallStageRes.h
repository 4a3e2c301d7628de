#pragma once
#include <string>

#include "support/client/ClientFixture.h"

namespace halltest {

// The six building models and the flag effect of the hall stage.
inline FixtureOptions hallStageRes() {
    FixtureOptions o;
    for (const char* key : {"lobby", "training", "manor", "shop", "challenge", "shenmo"}) {
        o.files.push_back({std::string("avatar/camp_hall_") + key + ".avatar",
                           R"({"bounds": {"min": [-60, 0, -60], "max": [60, 150, 60]}})"});
    }
    o.files.push_back({"effect/bin/camp_hall/fx_camp_hall_flag_001.effect", R"({"duration": 1})"});
    return o;
}

} // namespace halltest
