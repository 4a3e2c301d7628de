#pragma once
#include <memory>

namespace engine {
class Light;
class Scene;
} // namespace engine

// The scene's main (sun) light: the component "MainLight" of the scene's root, made on the
// first ask as the scene's default sun (directional, brightness 1.9, casting shadows).
std::shared_ptr<engine::Light> getSceneMainLight(engine::Scene& scene);
