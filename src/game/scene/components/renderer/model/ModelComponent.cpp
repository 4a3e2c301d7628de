/*
 * Wraps one engine avatar: loading, animation, visibility and its place in the node tree. The
 * avatar exists only after init; before that most calls do nothing, and the getters answer with
 * defaults. A finished load passes through the virtual onLoaded, where subclasses add their own
 * step, and goes out as an event.
 */
#include "game/scene/components/renderer/model/ModelComponent.h"

#include "engine/actions/Action.h"
#include "engine/scene/AvatarSystem.h"
#include "game/scene/BornNodeConst.h"
#include "game/scene/SceneEvents.h"

// The callback captures this component, so it is emptied in case the avatar outlives it.
ModelComponent::~ModelComponent() {
    if (mAvatar) {
        mAvatar->setOnLoaded({});
    }
}

void ModelComponent::init(engine::AvatarSystem& avatars) {
    if (mAvatar) {
        return;
    }
    mAvatar = engine::Avatar::create(avatars);
    mAvatar->setOnLoaded([this] {
        // A load that ends while inactive is not reported, and active() does not report it later.
        if (mActive) {
            onLoaded();
        }
    });
}

void ModelComponent::active() { mActive = true; }

void ModelComponent::deactive() {
    mActive = false;
    if (!mAvatar) {
        return;
    }
    mAvatar->stopAction();
    mAvatar->animations().stopAll();
    mAvatar->getNode()->removeFromParent();
    mAdopter.reset();
}

void ModelComponent::load(const std::string& path, std::optional<bool> async) {
    if (!mAvatar) {
        return;
    }
    if (path.empty()) {
        unload();
        return;
    }
    // The flag is inverted: no value counts as asynchronous, so false is passed; an async of false
    // passes true.
    mAvatar->load(path, !async.value_or(true));
}

bool ModelComponent::getIsLoaded() const { return mAvatar && mAvatar->isLoaded(); }

void ModelComponent::unload() {
    if (mAvatar) {
        mAvatar->unload();
    }
}

void ModelComponent::addToParent(const engine::Node::Ptr& node) {
    // A null node leaves the avatar where it hangs.
    if (mAvatar && node) {
        mAvatar->getNode()->removeFromParent();
        node->addChild(mAvatar->getNode());
    }
}

engine::Node::Ptr ModelComponent::getTopNode() const { return getAttachNode(BornNodeConst::TOP_NODE); }

engine::Node::Ptr ModelComponent::getAttachNode(std::string_view name) const {
    return mAvatar ? mAvatar->getAttachNode(name) : nullptr;
}

void ModelComponent::playAnimation(const AnimationRequest& request) {
    if (!mAvatar) {
        return;
    }
    // Copied because the animation may end long after the caller's request is gone.
    OwnerCallBack callBack = request.callBack;
    mAvatar->playAnimation(request.animation, request.priority, request.loop, [callBack] { callBack(); },
                           {.needMix = request.needMix, .fadeTime = request.fadeTime, .startTime = request.startTime});
}

void ModelComponent::setAnimationSpeed(double speed) {
    if (mAvatar) {
        mAvatar->setAnimationSpeed(speed);
    }
}

double ModelComponent::getAnimationSpeed() const { return mAvatar ? mAvatar->getAnimationSpeed() : 1; }

void ModelComponent::stopAnimation(int priority) {
    if (mAvatar) {
        mAvatar->stopAnimation(priority);
    }
}

void ModelComponent::runDigitalGlitchAction(std::unique_ptr<engine::Action> action) {
    if (mAvatar) {
        mAvatar->runAction(std::move(action));
    }
}

void ModelComponent::stopDigitalGlitchAction() {
    if (mAvatar) {
        mAvatar->stopAction();
    }
}

void ModelComponent::setViewMask(uint32_t mask) {
    mViewMask = mask;
    applyViewMask();
}

void ModelComponent::setCastShadows(bool on) {
    if (mAvatar) {
        mAvatar->setCastShadows(on);
    }
}

void ModelComponent::setMinmapEnabled(bool on) {
    if (mAvatar) {
        mAvatar->setMipmapping(on);
    }
}

// Hiding writes mask 0 to the node but keeps the wanted mask. With mask 4 hidden, setViewMask(6)
// still writes 0, and showing again writes 6.
void ModelComponent::setVisible(bool visible) {
    mVisible = visible;
    applyViewMask();
}

void ModelComponent::setPositionXYZ(double x, double y, double z) {
    if (mAvatar) {
        mAvatar->getNode()->setPosition({x, y, z});
    }
}

// An override has to call this one, or listeners, such as parts waiting for their born, never hear
// of the load.
void ModelComponent::onLoaded() { dispatchEvent(Event::ANIMATION_LOAD_COMPLETE, AnimationLoadRecord{this}); }

void ModelComponent::applyViewMask() {
    if (mAvatar) {
        mAvatar->getNode()->setViewMask(mVisible ? mViewMask : 0);
    }
}
