/*
 * Finds the scene's main light by component name on the root node, or creates it there.
 */
#include "game/scene/SceneMainLight.h"

#include "engine/scene/Light.h"
#include "engine/scene/Scene.h"

namespace {
constexpr const char* kMainLight = "MainLight";
}

std::shared_ptr<engine::Light> getSceneMainLight(engine::Scene& scene) {
    const engine::Node::Ptr& root = scene.getRoot();
    if (auto light = root->getComponent<engine::Light>(kMainLight)) {
        return light;
    }
    auto light = root->createComponent<engine::Light>(kMainLight);
    // Set only on creation, so later calls keep changes made to the light.
    light->directional = true;
    light->castShadows = true;
    light->brightness = 1.9;
    return light;
}
