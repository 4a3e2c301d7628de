#pragma once
#include <algorithm>
#include <string>

#include "stage/StageRes.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

// The podium tests' resources: the stage tests' models and parts, the chest box (body 5), the
// box effects 10030 to 10032 and the two podium scenes (places, box nodes and place effects
// under the root "node").
inline FixtureOptions podiumRes() {
    FixtureOptions o = stageRes();
    o.folders.push_back({"scene/podium", CLIENT_TESTS_DIR "/view3d/res/podium"});
    for (auto& [path, bytes] : o.files) {
        if (path == "config/effect.tbl") {
            bytes = R"(return { [9] = { resource = "test/glow", dirtype = 1, loop = 1 },
                                [72] = { resource = "test/fire", loop = 1 },
                                [10030] = { resource = "test/glow", loop = 1 },
                                [10031] = { resource = "test/glow", loop = 1 },
                                [10032] = { resource = "test/fire", loop = 1 } })";
        }
        if (path == "config/body_model.tbl") {
            bytes = R"(return {
                [1] = { res = "b_1", view_res = "body_1", mapping_action = { idle_warrior = "idle_b1" } },
                [2] = { res = "b_2", view_res = "body_1" },
                [5] = { res = "chest_s", view_res = "chest" },
            })";
        }
    }
    return o;
}
