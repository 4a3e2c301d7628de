/*
 * Shows a player's body model on the actor's own node between active() and deactive(). active()
 * reads the record and starts the load; when mModel reports it complete, onModelLoaded sends the
 * event again from the actor. mActive makes a repeated call of either do nothing.
 */
#include "game/scene/PlayerLivething.h"

#include <utility>

#include "game/scene/ModelManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/vo/PlayerLivethingVo.h"

PlayerLivething::PlayerLivething()
    : Livething(std::make_shared<PlayerLivethingVo>()), mNode(engine::Node::create("PlayerLivething")) {}

// Runs while mModel still exists, so the listener holding this is removed before the members go.
PlayerLivething::~PlayerLivething() { deactive(); }

void PlayerLivething::setVo(std::shared_ptr<PlayerLivethingVo> vo) {
    if (vo) {
        setVoPtr(std::move(vo));
    }
}

// The cast relies on the record being a PlayerLivethingVo, which the constructor and setVo both
// supply.
PlayerLivethingVo& PlayerLivething::getPlayerVo() const { return static_cast<PlayerLivethingVo&>(getVo()); }

void PlayerLivething::active() {
    if (mActive) {
        return;
    }
    mActive = true;
    PlayerLivethingVo& vo = getPlayerVo();
    mModel.active();
    mModel.setViewMask(static_cast<uint32_t>(vo.getViewMask()));
    mModel.addToParent(mNode);
    if (vo.getFixedPosition()) {
        mNode->setPosition(*vo.getFixedPosition());
    }
    // Listening starts before the load, so a completion sent during load() is not missed.
    mModel.addEventListener<&PlayerLivething::onModelLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    auto body = ModelManager::getBodyModelVo(vo.getAppearance().body);
    // A body without a model row loads an empty URL.
    mModel.load(body ? URLManager::getViewModelURL(body->getViewRes()) : std::string());
}

void PlayerLivething::deactive() {
    if (!mActive) {
        return;
    }
    mActive = false;
    mModel.removeEventListener<&PlayerLivething::onModelLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mModel.deactive();
}

engine::Vector3 PlayerLivething::getShowModelSize() const {
    return mModel.getAvatar() ? mModel.getAvatar()->getWorldBoundingBox().size() : engine::Vector3{};
}

void PlayerLivething::onModelLoaded(const AnimationLoadRecord&) {
    dispatchEvent(Event::ANIMATION_LOAD_COMPLETE, AnimationLoadRecord{this});
}
