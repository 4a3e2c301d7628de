/*
 * Hangs a part's avatar under another model once both are active and loaded. Activation, the
 * part's own load and the born's load each try the layout, and the attempt that finds everything
 * ready does the work. The born's event stays subscribed until deactivation, so a born that loads
 * again gets the part hung anew.
 */
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"

#include "game/scene/SceneEvents.h"

void AttachPartModelComponent::active(ModelComponent& born, std::string nodeName) {
    // Without this, a load of the former born would still trigger a layout here.
    if (ModelComponent* old = this->born(); old && old != &born) {
        old->removeEventListener<&AttachPartModelComponent::onBornLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    }
    ModelComponent::active();
    mBorn = &born;
    mBornLife = born.lifetimeToken();
    mNodeName = std::move(nodeName);
    born.addEventListener<&AttachPartModelComponent::onBornLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    layout();
}

void AttachPartModelComponent::deactive() {
    // Must come before mBorn is cleared, since born() reads it.
    if (ModelComponent* b = born()) {
        b->removeEventListener<&AttachPartModelComponent::onBornLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    }
    mBorn = nullptr;
    mLaidOut = false;
    ModelComponent::deactive();
}

void AttachPartModelComponent::updateModel(const std::string& path, std::optional<bool> async) {
    if (path.empty() || path == "0") {
        unload();
        mLaidOut = false;
        // Unloading alone would leave the node hanging under the born.
        if (mAvatar) {
            mAvatar->getNode()->removeFromParent();
        }
        return;
    }
    load(path, async);
}

void AttachPartModelComponent::onLoaded() {
    // Sends the load event first, so its listeners run before this load's layout.
    ModelComponent::onLoaded();
    layout();
}

void AttachPartModelComponent::onBornLoaded(const AnimationLoadRecord&) { layout(); }

ModelComponent* AttachPartModelComponent::born() const { return mBorn && !mBornLife.expired() ? mBorn : nullptr; }

void AttachPartModelComponent::layout() {
    ModelComponent* b = born();
    if (!isActive() || !b || !b->getIsLoaded() || !getIsLoaded() || !mAvatar) {
        return;
    }
    engine::Node::Ptr parent = mNodeName.empty() ? b->getAvatar()->getNode() : b->getAttachNode(mNodeName);
    if (!parent) {
        return;
    }
    mAvatar->getNode()->removeFromParent();
    parent->addChild(mAvatar->getNode());
    mLaidOut = true;
    dispatchEvent(LocalEvent::ANIMATION_LAYOUT);
}
