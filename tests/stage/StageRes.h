/*
 * Puts together the folders and in-memory files that a stage test's client starts with, each file
 * keyed by its resource path. The tables refer to one another by id and name: weapon 1001 names
 * effect 9, whose resource test/glow matches the file effect/bin/test/glow.effect. A renamed id or
 * file therefore has to change at both ends, and in the tests that expect it.
 */
#pragma once
#include "support/client/ClientFixture.h"

// The stage tests' resources: the fixture avatars and scenes, the model records of the parts
// (body 1 maps the warrior's idle to its own animation), two weapons (1001 glows with effect
// 9, 1002 has no glow), the glow effect, a looping UI effect for titles (6001) and the
// start-up cover's glow (2023).
inline FixtureOptions stageRes() {
    // A fresh value on each call, so a test can append tables, as the wing test does, without
    // changing what others get. Bodies 1 and 2 share one view model, as do both weapons, so within
    // a pair only the record makes a difference. The two hands of 1001 have opposite signs in x
    // and turn, which lets a test tell them apart.
    return {.folders = {{"avatar", CLIENT_TESTS_DIR "/stage/res/avatar"},
                        {"scene", CLIENT_TESTS_DIR "/stage/res/scene"}},
            .files = {{"effect/bin/test/fire.effect", R"({"duration": 1})"},
                      {"effect/bin/test/glow.effect", R"({"duration": 1})"},
                      {"ui/interface/title/glow_title.effect", R"({"duration": 1})"},
                      {"config/uieffect.tbl", R"(return {
                          [6001] = { type = 1, resource = "title/glow_title", circulation = 1, width = 200, height = 50 },
                          [2022] = { type = 1, resource = "common/ui_login_start", circulation = 1, width = 100, height = 100 },
                          [2023] = { type = 1, resource = "common/ui_loading_glow", circulation = 1, width = 100, height = 100 },
                      })"},
                      {"config/effect.tbl", R"(return { [9] = { resource = "test/glow", dirtype = 1, loop = 1 },
                                                       [71] = { resource = "test/glow", loop = 1 },
                                                       [72] = { resource = "test/fire", loop = 1 } })"},
                      {"config/body_model.tbl", R"(return {
                          [1] = { res = "b_1", view_res = "body_1", mapping_action = { idle_warrior = "idle_b1" } },
                          [2] = { res = "b_2", view_res = "body_1" },
                      })"},
                      {"config/head_model.tbl", R"(return { [11] = { res = "h_11", view_res = "head_1" } })"},
                      {"config/hair_model.tbl", R"(return { [21] = { res = "f_21", view_res = "hair_1" } })"},
                      {"config/bottom_model.tbl", R"(return { [41] = { res = "l_41", view_res = "leg_1" } })"},
                      {"config/weapon_model.tbl", R"(return {
                          [1001] = { res = "w_1001", view_res = "sword", view_light_effect = 9,
                                     right_rotation = { 0, 90, 0 }, right_position = { 1, 2, 3 },
                                     left_rotation = { 0, -90, 0 }, left_position = { -1, 2, 3 } },
                          [1002] = { res = "w_1002", view_res = "sword" },
                      })"}}};
}
