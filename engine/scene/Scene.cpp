#include "engine/scene/Scene.h"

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

void Scene::injectTouch(Vector2 point, double pickDistance, int kind) {
    if (mInjected.size() == kKeptInjections) {
        mInjected.erase(mInjected.begin());
    }
    mInjected.push_back({point, pickDistance, kind});
    const InjectedTouch touch = mInjected.back();
    mTouchInjected.emit(touch);
}

} // namespace engine
