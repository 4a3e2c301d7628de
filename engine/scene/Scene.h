#pragma once
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Terrain.h"

namespace engine {

// A scene: its root, an always-live node that survives clearing the content, and the main
// camera (under the always-live node).
class Scene {
public:
    using Ptr = std::shared_ptr<Scene>;
    explicit Scene(SceneSystem& system);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const Node::Ptr& getRoot() const { return mRoot; }
    const Node::Ptr& getAlwaysLiveNode() const { return mAlwaysLive; }
    const Camera::Ptr& getMainCamera() const { return mCamera; }
    // The ground's heights; clearing the content leaves them.
    Terrain& getTerrain() { return mTerrain; }
    const Terrain& getTerrain() const { return mTerrain; }
    // Removes everything under the root but the always-live node.
    void clearContent();
    SceneSystem& system() const { return mSystem; }

private:
    SceneSystem& mSystem;
    Node::Ptr mRoot;
    Node::Ptr mAlwaysLive;
    Camera::Ptr mCamera;
    Terrain mTerrain;
};

} // namespace engine
