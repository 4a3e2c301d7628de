/*
 * Plays a before-and-after sequence on one pooled model component, driven by load completions and
 * timers. `update` starts two background loads, and whichever finishes last lets `checkLoadAvatar`
 * load the first model into `mBorn`. `mPlayStep` tells the common completion handler which model
 * has arrived: 0 for none awaited, 1 for the first, 2 for the second. The first arrival sets the
 * timers, one of which loads the second model. A new update or a deactivation has to cancel those
 * timers, since they act on the same component.
 */
#include "game/common/view3D/View3DSingleArmorActiveComponent.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "engine/Engine.h"
#include "game/scene/ActionConst.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

void View3DSingleArmorActiveComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    // The timers go as well, because their callbacks would otherwise load a model or start an
    // effect on a stage that is no longer active.
    View3DSimpleModelComponentWithUrl::deactive();
    stopDelayDiffColor();
    removeSelfRotationTime();
    releasePreloads();
}

// The base `update` is not called, so its test for an unchanged url does not apply and the same
// pair plays again. The body, weapon ids and career are not taken from the record; the action
// names are chosen with the values already stored.
void View3DSingleArmorActiveComponent::update(const ModelUpdate& param) {
    // With step 0 a completion still due from the earlier sequence is ignored by the handler.
    mPlayStep = 0;
    stopDelayDiffColor();
    mAction.reset();
    mModelType = param.modelType;
    mImageShadowURL = param.imageShadowURL;
    mIsPlayShowAction = param.isPlayShowAction;
    mUrlAgo = param.url_ago;
    mUrlAfter = param.url_after;
    mSubNodeStr = param.subNodeStr;
    mEffectId = param.effectId;
    mEffectNode = param.effectNode;
    mEffectNodeType = param.effectNodeType;
    loadBorn();
}

void View3DSingleArmorActiveComponent::loadBorn() {
    showImageShadow();
    mBorn->stopAnimation(ActionConst::AnimationProprity::BASE);
    mBorn->setCastShadows(true);
    // `mBorn` gets no new model yet; `checkLoadAvatar` loads it once both background loads are
    // done.
    preLoadAll();
}

// The callback is removed before the unload, so a released model can no longer set a flag of the
// next sequence. The loop runs over the addresses of the members, so the reset empties the members
// themselves.
void View3DSingleArmorActiveComponent::releasePreloads() {
    for (engine::Avatar::Ptr* a : {&mPreloadAgo, &mPreloadAfter}) {
        if (*a) {
            (*a)->setOnLoaded({});
            (*a)->unload();
            a->reset();
        }
    }
}

void View3DSingleArmorActiveComponent::preLoadAll() {
    mIsPreloadAgo = false;
    mIsPreloadAfter = false;
    // The models of an earlier sequence are let go: only the latest pair may start the show.
    releasePreloads();
    engine::AvatarSystem& avatars = mCtx.engine().avatars();
    LifetimeToken life = lifetimeToken();
    auto preload = [&](engine::Avatar::Ptr& avatar, bool& flag, const std::optional<std::string>& url) {
        avatar = engine::Avatar::create(avatars);
        // The callback keeps a raw pointer, because an owning one would let the avatar keep itself
        // alive through its own callback.
        engine::Avatar* raw = avatar.get();
        bool* loaded = &flag;
        // Set before the load starts, so a completion during the `load` call is heard too. If the
        // first model finishes that way, the other flag is still false and nothing starts early.
        avatar->setOnLoaded([this, life, raw, loaded] {
            // A file that is not there loads as nothing and never starts the show.
            if (life.expired() || !raw->isLoaded()) {
                return;
            }
            *loaded = true;
            checkLoadAvatar();
        });
        avatar->load(url.value_or(std::string()), false);
    };
    preload(mPreloadAgo, mIsPreloadAgo, mUrlAgo);
    preload(mPreloadAfter, mIsPreloadAfter, mUrlAfter);
}

void View3DSingleArmorActiveComponent::checkLoadAvatar() {
    if (!mIsPreloadAgo || !mIsPreloadAfter) {
        return;
    }
    hideImageShadow();
    // The step is set before the load, as the completion handler reads it. The background models
    // are not handed to `mBorn`; they stay held until the next preload or the deactivation.
    mPlayStep = 1;
    mBorn->stopAnimation(ActionConst::AnimationProprity::BASE);
    mBorn->load(mUrlAgo.value_or(std::string()));
}

void View3DSingleArmorActiveComponent::onLoadBornCompleteHandler() {
    if (mPlayStep == 1) {
        playActiveAgo();
    } else if (mPlayStep == 2) {
        playActiveAfter();
    }
}

void View3DSingleArmorActiveComponent::playActions() {
    if (mIsPlayShowAction) {
        playModelShowActionOnce(idleAfterShow());
    } else {
        playModelIdleActionLoop();
    }
}

void View3DSingleArmorActiveComponent::playActiveAgo() {
    hideImageShadow();
    hangModel();
    mBorn->setCastShadows(true);
    Timer& timer = mCtx.game().timer();
    // The delays here all count from the arrival of the first model, not from `update`. Each
    // callback clears its id first, so a later cancel does not use the id of a timer that has
    // fired.
    mDelayActiveEffectTime = timer.delayCallback(
        kActiveEffectDelay,
        [](View3DSingleArmorActiveComponent& self) {
            self.mDelayActiveEffectTime = 0;
            self.dispatchEvent(LocalEvent::PLAY_ACTIVE_EFFECT);
        },
        this);
    // Without a positive effect id this timer is not set, and so the sequence does not start the
    // spin either.
    if (mEffectId && *mEffectId > 0) {
        mDelayModelEffectTime = timer.delayCallback(
            kModelEffectDelay,
            [](View3DSingleArmorActiveComponent& self) {
                self.mDelayModelEffectTime = 0;
                self.showModelEffect();
            },
            this);
    }
    // The swap begins 0.5 s before the model effect (3 - 2.5), and the effect does not wait for
    // the second model to finish loading.
    mDelaySwapTime = timer.delayCallback(
        kSwapDelay,
        [](View3DSingleArmorActiveComponent& self) {
            self.mDelaySwapTime = 0;
            self.mPlayStep = 2;
            self.mBorn->stopAnimation(ActionConst::AnimationProprity::BASE);
            self.mBorn->load(self.mUrlAfter.value_or(std::string()));
        },
        this);
    playActions();
}

// Hanging and shadows were set on `mBorn` in the first step, so only the actions start again.
void View3DSingleArmorActiveComponent::playActiveAfter() { playActions(); }

void View3DSingleArmorActiveComponent::showModelEffect() {
    View3DSimpleModelComponentWithUrl::showModelEffect();
    selfRotation();
}

NormalEffectHandle View3DSingleArmorActiveComponent::playEffect(std::optional<int64_t> effectId,
                                                                std::optional<int> nodeType,
                                                                std::optional<std::string> nodeName) {
    return playEffectAnywhere(effectId, nodeType, std::move(nodeName));
}

void View3DSingleArmorActiveComponent::selfRotation() { startSpin(mSelfRotationTime); }

void View3DSingleArmorActiveComponent::removeSelfRotationTime() { stopSpin(mSelfRotationTime); }

void View3DSingleArmorActiveComponent::stopDelayDiffColor() {
    Timer& timer = mCtx.game().timer();
    // The owner's event of a sequence that was replaced or ended would tell of nothing shown.
    for (int64_t* id : {&mDelayActiveEffectTime, &mDelayModelEffectTime, &mDelaySwapTime}) {
        timer.killTimer(*id);
        *id = 0;
    }
}
