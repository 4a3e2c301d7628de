/*
 * Loads an avatar through the resource cache and keeps its node, materials and animations in step
 * with the file. A foreground load, or one without a system, runs finishLoad() at once; otherwise
 * the path waits in mPendingPath until completePendingLoad() picks it up. finishLoad() is the one
 * place where a resource is taken, and unload() undoes its work.
 */
#include "engine/resource/Avatar.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/AvatarSystem.h"

#include <algorithm>

namespace engine {

Avatar::Ptr Avatar::create(AvatarSystem& system) {
    auto a = std::make_shared<Avatar>(system.resources(), &system);
    // Tracking needs a shared pointer to the avatar, which does not exist yet inside the
    // constructor.
    system.track(a);
    return a;
}

Avatar::Avatar(ResourceCache& cache, AvatarSystem* system)
    : mCache(cache), mSystem(system), mNode(Node::create("avatar")) {}

// The action was handed to the action manager and only its id is kept here, so it is stopped
// explicitly. The system must still exist at this point if an action was started.
Avatar::~Avatar() { stopAction(); }

void Avatar::load(const std::string& path, bool foreground) {
    if (mSystem && !foreground) {
        // Read before mPendingPath changes, since isLoading() tests that path. Loading "a" and
        // then "b" in the background queues the avatar once, and only "b" is finished.
        bool queued = isLoading();
        mPendingPath = path;
        mCache.preload(ResourceKind::Avatar, path);
        if (!queued) {
            mSystem->queueLoad(shared_from_this());
        }
        return;
    }
    // Cancels a waiting load; its queue entry later finds no pending path and does nothing.
    mPendingPath.clear();
    finishLoad(path, foreground);
}

void Avatar::completePendingLoad() {
    if (!isLoading()) {
        return;
    }
    std::string path = std::move(mPendingPath);
    // Emptied before finishLoad(), so a load started from the callback counts as new and is queued
    // again.
    mPendingPath.clear();
    finishLoad(path, false);
}

void Avatar::finishLoad(const std::string& path, bool foreground) {
    mPath = path;
    mAnimations = false;
    mResource = mCache.acquire(ResourceKind::Avatar, path, foreground);
    // New material objects on each load, so pointers from getMaterial() do not outlive a load or
    // an unload.
    mMaterials.assign(mResource ? 1 : 0, Material{});
    if (mSystem) {
        // Reloading the same file keeps the attach nodes, and handles to them stay valid.
        if (mBuiltFor != path) {
            rebuildAttachNodes();
        }
        // Also runs when no resource came back; isLoaded() tells the two apart.
        if (mOnLoaded) {
            // The callback may replace itself; call a copy.
            auto fn = mOnLoaded;
            fn();
        }
    }
}

void Avatar::rebuildAttachNodes() {
    mBuiltFor = mPath;
    mNode->removeAllChildren();
    if (const AvatarDescription* d = description()) {
        for (const auto& a : d->attachNodes) {
            auto n = Node::create(a.name);
            n->setPosition(a.position);
            n->setRotation(a.rotation);
            n->setScale(a.scale);
            mNode->addChild(n);
        }
    }
}

void Avatar::preloadAnimations() {
    if (!mResource) {
        return;
    }
    mAnimations = true;
    mCache.record({ResourceEvent::Type::PreloadAnimations, ResourceKind::Avatar, mPath});
}

void Avatar::unload() {
    // Comes before the early return, so a waiting load is cancelled even when nothing is loaded
    // yet.
    mPendingPath.clear();
    if (!mResource) {
        return;
    }
    mResource.reset();
    mMaterials.clear();
    mAnimations = false;
    mPlayer.stopAll();
    // Without this, loading the same path again would skip rebuilding the attach nodes removed
    // below.
    mBuiltFor.clear();
    mNode->removeAllChildren();
    mCache.record({ResourceEvent::Type::Unload, ResourceKind::Avatar, mPath});
}

Node::Ptr Avatar::getAttachNode(std::string_view name) const { return mNode->getChild(name, true); }

const AvatarDescription* Avatar::description() const { return mResource ? mResource->avatar.get() : nullptr; }

Box3 Avatar::getWorldBoundingBox() const {
    Box3 box;
    const AvatarDescription* d = description();
    if (!d || d->bounds.empty) {
        return box;
    }
    const Vector3& lo = d->bounds.min;
    const Vector3& hi = d->bounds.max;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i pick low or high per axis: i = 5 gives hi.x, lo.y, hi.z. All eight
        // corners are needed because a rotation can make any of them the outermost.
        box.merge(mNode->localToWorld({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    }
    return box;
}

void Avatar::playAnimation(const std::string& name, int priority, bool loop, std::function<void()> onEnd) {
    playAnimation(name, priority, loop, std::move(onEnd), AnimationPlayer::Blend{});
}

void Avatar::playAnimation(const std::string& name, int priority, bool loop, std::function<void()> onEnd,
                           AnimationPlayer::Blend blend) {
    double duration = 0;
    if (const AvatarDescription* d = description()) {
        if (auto it = d->animations.find(name); it != d->animations.end()) {
            duration = it->second;
        }
    }
    mPlayer.play(priority, name, duration, loop, std::move(onEnd), blend);
}

void Avatar::runAction(std::unique_ptr<Action> action) {
    if (!mSystem) {
        return;
    }
    // Must come before mAction is overwritten, or the old action's id would be lost.
    stopAction();
    mAction = mSystem->actions().run(*mNode, std::move(action));
}

void Avatar::stopAction() {
    if (mAction && mSystem) {
        mSystem->actions().stop(*mAction);
    }
    mAction.reset();
}

// mAction stays set when an action ends by itself, so the manager is asked as well. Its count
// covers the node, not this one id.
bool Avatar::isActionRunning() const { return mAction && mSystem && mSystem->actions().runningCount(*mNode) > 0; }

} // namespace engine

namespace engine {

void Avatar::Material::appendPixelShaderDefine(const std::string& d) {
    if (!hasPixelShaderDefine(d)) {
        pixelShaderDefines.push_back(d);
    }
}

void Avatar::Material::removePixelShaderDefine(const std::string& d) { std::erase(pixelShaderDefines, d); }

bool Avatar::Material::hasPixelShaderDefine(std::string_view d) const {
    return std::find(pixelShaderDefines.begin(), pixelShaderDefines.end(), d) != pixelShaderDefines.end();
}

Avatar::Material* Avatar::getMaterial(size_t index) { return index < mMaterials.size() ? &mMaterials[index] : nullptr; }

} // namespace engine
