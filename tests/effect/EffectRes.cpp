/*
 * Supplies the effect files and the effect table used by the effect tests, and hangs nodes in the
 * scene for effects to play on. A resource in the table such as "test/fx_once" stands for the file
 * "effect/bin/test/fx_once.effect", so the two must be renamed together.
 */
#include "EffectRes.h"

#include "core/global/Game.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

// Tests refer to these effects by table id, so changing a duration or loop flag changes what their
// waiting times mean.
FixtureOptions effectRes() {
    return {.files = {
                {"effect/bin/test/fx_once.effect", R"({"duration": 0.5})"},
                {"effect/bin/test/fx_loop.effect", R"({"duration": 1})"},
                {"effect/bin/test/fx_scale.effect", R"({"duration": 1})"},
                {"effect/bin/test/fx_bad.effect", "not an effect"},
                {"effect/bin/test/fx_parts.effect",
                 R"({"duration": 1, "elements": [{"name": "hit_001", "position": [0, 80, 0]}, {"name": "line"}]})"},
                {"effect/bin/test/fx_ball.effect", R"({"duration": 10})"},
                {"effect/bin/test/scene_loop.effect", R"({"duration": 1})"},
                {"effect/bin/common/empty.effect", R"({"duration": 0})"},
                {"config/effect.tbl", R"(return {
        [1] = { resource = "test/fx_once", dirtype = 1, scale = 100, loop = 0 },
        [2] = { resource = "test/fx_loop", dirtype = 1, loop = 1 },
        [3] = { resource = "test/fx_scale", dirtype = 1, scale = 75, loop = 1 },
        [4] = { resource = "test/fx_bad", dirtype = 1, loop = 0 },
        [5] = { resource = "test/fx_parts", dirtype = 1, loop = 1 },
        [6] = { resource = "test/fx_ball", dirtype = 2, scale = 100, loop = 1 },
    })"},
            }};
}

// The scene root holds the node as well as the caller, so dropping the returned pointer does not
// take the node out of the scene.
std::shared_ptr<engine::Node> EffectClient::sceneNode(const char* name) {
    auto node = engine::Node::create(name);
    game().getScene()->getRoot()->addChild(node);
    return node;
}
