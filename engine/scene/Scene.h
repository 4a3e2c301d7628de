#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Camera.h"
#include "engine/scene/HitShapeIndex.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pather.h"
#include "engine/scene/Terrain.h"

namespace engine {

class TouchShape;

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
    // The index of the drawables' hit shapes and the walk grid; clearing the content leaves
    // both to their owners.
    HitShapeIndex& getHitShapes() { return mHitShapes; }
    const HitShapeIndex& getHitShapes() const { return mHitShapes; }
    Pather& getPather() { return mPather; }
    const Pather& getPather() const { return mPather; }
    // Removes everything under the root but the always-live node.
    void clearContent();
    SceneSystem& system() const { return mSystem; }

    // The scene's "ShapeTouched" notice: a touch hit the touch shape of a node of the scene.
    // The input layer delivers it (and tests do); a node without a shape sends nothing.
    static constexpr const char* kShapeTouched = "ShapeTouched";
    using ShapeTouchedFn = std::function<void(const Node::Ptr& node, const TouchShape& shape)>;
    Connection onShapeTouched(ShapeTouchedFn fn) { return mShapeTouched.connect(std::move(fn)); }
    void notifyShapeTouched(const Node::Ptr& node);

    // A touch handed to the scene at a screen point (a click on a window layer that passes it
    // on): the scene's touch listeners hear it; picking what lies under it is the platform's.
    struct InjectedTouch {
        Vector2 point;
        double pickDistance = 0;
        int kind = 0;
    };
    static constexpr size_t kKeptInjections = 16;
    using InjectedTouchFn = std::function<void(const InjectedTouch&)>;
    Connection onTouchInjected(InjectedTouchFn fn) { return mTouchInjected.connect(std::move(fn)); }
    void injectTouch(Vector2 point, double pickDistance, int kind);
    // The latest injections, oldest first.
    const std::vector<InjectedTouch>& injectedTouches() const { return mInjected; }

private:
    SceneSystem& mSystem;
    Node::Ptr mRoot;
    Node::Ptr mAlwaysLive;
    Camera::Ptr mCamera;
    Signal<const Node::Ptr&, const TouchShape&> mShapeTouched;
    Signal<const InjectedTouch&> mTouchInjected;
    std::vector<InjectedTouch> mInjected;
    Terrain mTerrain;
    HitShapeIndex mHitShapes;
    Pather mPather;
};

} // namespace engine
