#pragma once
#include <functional>
#include <memory>
#include <optional>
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

// What shows a scene on the screen (a stage widget): the scene casts a touch at a screen point
// through the camera it is shown with.
class ScreenRaySource {
public:
    virtual ~ScreenRaySource() = default;
    // Whether it shows the scene on the screen now.
    virtual bool showsSceneOnScreen() const = 0;
    // The camera's world ray through a screen point (pixels); none where it draws nothing.
    virtual std::optional<Ray> rayAt(Vector2 screen) const = 0;
};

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
    // An injected touch raises it for the nearest shape under the touch; a node without a
    // shape sends nothing.
    static constexpr const char* kShapeTouched = "ShapeTouched";
    using ShapeTouchedFn = std::function<void(const Node::Ptr& node, const TouchShape& shape)>;
    Connection onShapeTouched(ShapeTouchedFn fn) { return mShapeTouched.connect(std::move(fn)); }
    void notifyShapeTouched(const Node::Ptr& node);

    // The stages that show the scene, held weakly; they add themselves as they show it and
    // take themselves off as they stop.
    void addRaySource(const std::shared_ptr<const ScreenRaySource>& source);
    void removeRaySource(const ScreenRaySource* source);
    // The ray of a touch at a screen point (pixels): through the latest stage that shows the
    // scene on the screen and draws it at that point, none where no such stage draws; with no
    // stage showing it, through the main camera over the whole screen when the scene system
    // knows the screen's size; else none.
    std::optional<Ray> touchRayAt(Vector2 screen) const;

    struct TouchHit {
        Node::Ptr node;
        std::shared_ptr<TouchShape> shape;
        double distance = 0;
    };
    // The nearest node whose touch shape the ray meets within `maxDistance`. A node left out
    // of drawing (disabled, or with an empty view mask) takes no touch, nor does anything
    // below it. One walk of the scene's nodes.
    std::optional<TouchHit> pickTouchShape(const Ray& ray, double maxDistance) const;

    // A touch handed to the scene at a screen point (a click on a window layer that passes it
    // on): the scene's touch listeners hear it, then the touch is cast along its ray
    // (`touchRayAt`) up to the pick distance and the nearest shape it meets is touched.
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
    std::vector<std::weak_ptr<const ScreenRaySource>> mRaySources;
    Terrain mTerrain;
    HitShapeIndex mHitShapes;
    Pather mPather;
};

} // namespace engine
