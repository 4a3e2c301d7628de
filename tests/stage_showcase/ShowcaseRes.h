#pragma once
#include "support/client/ClientFixture.h"

// The showcase and map tests' resources: the fixture avatars and scenes; the model records of
// the parts and of the bosses (body 1 maps the bare-handed idle to its own animation, body 3
// maps nothing); two weapons, 1001 with the scene glow 9 and 2002 without; the effects: glow
// 9 and the star effects 71 and 72, the lines 1501 and 1502 (a body that tiles and an end
// that sticks to the second fort), the far and near effects 1601 and 1602, and the camera-move
// effect 1503; and the start-up cover's glow (2023).
inline FixtureOptions showcaseRes() {
    return {.folders = {{"avatar", CLIENT_TESTS_DIR "/stage_showcase/res/avatar"},
                        {"scene", CLIENT_TESTS_DIR "/stage_showcase/res/scene"}},
            .files = {{"effect/bin/test/fire.effect", R"({"duration": 1})"},
                      {"effect/bin/test/glow.effect", R"({"duration": 1})"},
                      {"effect/bin/test/line.effect", R"({"duration": 1, "elements": [
                          {"name": "line", "particle": {"techniques": [{"renderer": {"uvRepeat": [1, 1]}}]}},
                          {"name": "hit_001", "position": [40, 0, 0]}]})"},
                      {"config/uieffect.tbl", R"(return {
                          [2023] = { type = 1, resource = "common/ui_loading_glow", circulation = 1, width = 100, height = 100 },
                      })"},
                      {"config/effect.tbl", R"(return { [9] = { resource = "test/glow", dirtype = 1, loop = 1 },
                                                       [71] = { resource = "test/glow", loop = 1 },
                                                       [72] = { resource = "test/fire", loop = 1 },
                                                       [1501] = { resource = "test/line", loop = 1 },
                                                       [1502] = { resource = "test/line", loop = 1 },
                                                       [1503] = { resource = "test/fire", loop = 1 },
                                                       [1601] = { resource = "test/glow", loop = 1 },
                                                       [1602] = { resource = "test/fire", loop = 1 } })"},
                      {"config/body_model.tbl", R"(return {
                          [1] = { res = "b_1", view_res = "boss", mapping_action = { b_0_0_idle = "boss_idle" } },
                          [3] = { res = "b_3", view_res = "boss" },
                      })"},
                      {"config/head_model.tbl", R"(return { [11] = { res = "h_11", view_res = "head_1" } })"},
                      {"config/weapon_model.tbl", R"(return {
                          [1001] = { res = "w_1001", view_res = "sword", light_effect = 9 },
                          [2002] = { res = "w_2002", view_res = "sword" },
                      })"}}};
}
