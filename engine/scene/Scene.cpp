/*
 * Sets up a scene's fixed nodes and turns screen touches into notices about the shapes they hit.
 * An injected touch is recorded and told to the touch listeners, then becomes a world ray through
 * a stage or the main camera. That ray is tested against the touch shapes in the node tree, and
 * the nearest hit goes out on the same signal that notifyShapeTouched raises directly.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/SceneSystem.h"
#include "engine/scene/TouchShape.h"

namespace engine {

Scene::Scene(SceneSystem& system)
    : mSystem(system), mRoot(Node::create("Root")), mAlwaysLive(Node::create("AlwaysLive")),
      mCamera(Camera::create("MainCamera")) {
    mRoot->mSceneRoot = true;
    mRoot->joinSystem(&mSystem, &mSystem.actions());
    mRoot->addChild(mAlwaysLive);
    mAlwaysLive->addChild(mCamera);
}

void Scene::clearContent() {
    // A copy, so that removing children does not disturb the list being walked.
    std::vector<Node::Ptr> kids = mRoot->getChildren();
    for (const Node::Ptr& c : kids) {
        if (c != mAlwaysLive) {
            mRoot->removeChild(c);
        }
    }
}

} // namespace engine

namespace engine {

void Scene::notifyShapeTouched(const Node::Ptr& node) {
    if (!node) {
        return;
    }
    if (auto shape = node->getComponent<TouchShape>(TouchShape::kComponentName)) {
        mShapeTouched.emit(node, *shape);
    }
}

void Scene::addRaySource(const std::shared_ptr<const ScreenRaySource>& source) {
    // Removing first means a source added again moves to the back, where touchRayAt looks first. A
    // null source only clears out expired entries.
    removeRaySource(source.get());
    if (source) {
        mRaySources.push_back(source);
    }
}

void Scene::removeRaySource(const ScreenRaySource* source) {
    std::erase_if(mRaySources, [&](const std::weak_ptr<const ScreenRaySource>& s) {
        auto p = s.lock();
        return !p || p.get() == source;
    });
}

std::optional<Ray> Scene::touchRayAt(Vector2 screen) const {
    bool shown = false;
    for (auto it = mRaySources.rbegin(); it != mRaySources.rend(); ++it) {
        const auto source = it->lock();
        if (!source || !source->showsSceneOnScreen()) {
            continue;
        }
        if (std::optional<Ray> ray = source->rayAt(screen)) {
            return ray;
        }
        // A stage shows the scene but draws nothing at this point. Remembering that keeps the main
        // camera from answering for it below.
        shown = true;
    }
    if (shown) {
        return std::nullopt;
    }
    const Size size = mSystem.screenSize();
    if (size.width <= 0 || size.height <= 0) {
        return std::nullopt;
    }
    return mCamera->getScreenRay({screen.x / size.width, screen.y / size.height});
}

namespace {

// How far along the ray (in the node's space, whose points the ray's parameter shares with
// the world's) it enters the box, within [0, maxDistance].
std::optional<double> enterBox(const Ray& local, const TouchShape& shape, double maxDistance) {
    // The box stands on the node's origin: centred in x and z, rising from y = 0 to its height.
    const double hx = shape.width / 2;
    const double hz = shape.effectiveDepth() / 2;
    const double lo[3] = {-hx, 0, -hz};
    const double hi[3] = {hx, shape.height, hz};
    const double o[3] = {local.origin.x, local.origin.y, local.origin.z};
    const double d[3] = {local.direction.x, local.direction.y, local.direction.z};
    double tNear = 0;
    double tFar = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them, so it misses or the axis sets no
        // limit; dividing by zero is avoided.
        if (d[axis] == 0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                return std::nullopt;
            }
            continue;
        }
        double t0 = (lo[axis] - o[axis]) / d[axis];
        double t1 = (hi[axis] - o[axis]) / d[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        // The ray is inside the box where its spans on the three axes overlap. Faces at -1 and 1
        // seen from -5 with direction 1 give 4 to 6; a ray starting inside the box keeps tNear at
        // 0.
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        if (!(tNear <= tFar)) {
            return std::nullopt;
        }
    }
    return tNear;
}

bool flattened(const Node& node) {
    // A zero scale on any axis has no inverse, so a world ray cannot be carried into the node's
    // space.
    const Vector3 s = node.getWorldScale();
    return s.x == 0 || s.y == 0 || s.z == 0;
}

} // namespace

std::optional<Scene::TouchHit> Scene::pickTouchShape(const Ray& ray, double maxDistance) const {
    std::optional<TouchHit> best;
    const auto visit = [&](const auto& self, const Node::Ptr& node) -> void {
        if (!node->isEnabled() || node->getViewMask() == 0) {
            return;
        }
        if (auto shape = node->getComponent<TouchShape>(TouchShape::kComponentName)) {
            if (shape->width > 0 && shape->height > 0 && !flattened(*node)) {
                // Once something is hit, its distance becomes the limit for later boxes. On equal
                // distances the node visited first stays, a parent before its children.
                const double reach = best ? best->distance : maxDistance;
                if (std::optional<double> t = enterBox(node->worldToLocal(ray), *shape, reach)) {
                    if (!best || *t < best->distance) {
                        best = TouchHit{node, std::move(shape), *t};
                    }
                }
            }
        }
        for (const Node::Ptr& child : node->getChildren()) {
            self(self, child);
        }
    };
    visit(visit, mRoot);
    return best;
}

void Scene::injectTouch(Vector2 point, double pickDistance, int kind) {
    if (mInjected.size() == kKeptInjections) {
        mInjected.erase(mInjected.begin());
    }
    mInjected.push_back({point, pickDistance, kind});
    // A copy, because a listener that injects another touch changes mInjected and could leave a
    // reference dangling.
    const InjectedTouch touch = mInjected.back();
    mTouchInjected.emit(touch);
    std::optional<Ray> ray = touchRayAt(point);
    if (!ray) {
        return;
    }
    // With unit length, the ray's parameter is a world distance, which is what pickDistance is
    // compared with.
    ray->direction = ray->direction.normalized();
    if (std::optional<TouchHit> hit = pickTouchShape(*ray, pickDistance)) {
        // Held here: a listener may take the node out of the scene.
        const TouchHit held = std::move(*hit);
        mShapeTouched.emit(held.node, *held.shape);
    }
}

} // namespace engine
