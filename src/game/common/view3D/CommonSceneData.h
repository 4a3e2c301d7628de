#pragma once
#include <memory>

#include "engine/Forward.h"

namespace engine {
class StageScene;
}

// The role screens' shared preview scene. The scene is held by shared ownership, so that a
// stage or its 3D view still referring to it after its release acts on a live object; the
// other fields belong to the scene and are only looked at through it.
struct CommonSceneData {
    std::shared_ptr<engine::Scene> scene;
    // The loaded resource the scene was built from, when it was built from one.
    std::shared_ptr<engine::StageScene> stageScene;
    std::weak_ptr<engine::SceneRenderSettings> sceneEffect;
    std::weak_ptr<engine::Node> root;
    std::weak_ptr<engine::Camera> camera;
    double initSplit = 0;
};
