/*
 * Reacts to each finished load of an armour piece with a colour change, a delayed effect and its
 * actions. The load handler hangs the model, starts the change, tells the owner and sets the timer
 * whose callback shows the effect and begins the spin. Deactivation ends both the timer and the
 * spin.
 */
#include "game/common/view3D/View3DSingleArmorComponent.h"

#include <memory>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "engine/actions/DiffuseColorAction.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

namespace {
constexpr engine::Color4F kWhite{1, 1, 1, 1};
constexpr engine::Color4F kBlack{0, 0, 0, 1};
} // namespace

void View3DSingleArmorComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    View3DSimpleModelComponentWithUrl::deactive();
    // A pending timer would otherwise show the effect and start a spin after the stage was taken
    // down.
    stopDelayDiffColor();
    removeSelfRotationTime();
}

void View3DSingleArmorComponent::selfRotation() { startSpin(mSelfRotationTime); }

void View3DSingleArmorComponent::removeSelfRotationTime() { stopSpin(mSelfRotationTime); }

void View3DSingleArmorComponent::stopDelayDiffColor() {
    mCtx.game().timer().killTimer(mDelayModelEffectTime);
    mDelayModelEffectTime = 0;
}

void View3DSingleArmorComponent::onLoadBornCompleteHandler() {
    hideImageShadow();
    hangModel();
    mBorn->setCastShadows(true);
    // Without an engine model there is no colour change and no event, but the effect timer and the
    // actions below still start.
    if (engine::Avatar* avatar = mBorn->getAvatar()) {
        std::shared_ptr<engine::Avatar> model = avatar->shared_from_this();
        // The model has one action channel: the second change takes the place of the first.
        avatar->runAction(std::make_unique<engine::DiffuseColorAction>(kColorChangeSeconds, kWhite, kBlack, model));
        dispatchEvent(LocalEvent::START_PLAY_AVATAR_COLOR_CHANGE);
        avatar->runAction(std::make_unique<engine::DiffuseColorAction>(kColorChangeSeconds, kBlack, kWhite, model));
    }
    if (mEffectId && *mEffectId > 0) {
        // The member holds one timer id, so an older timer must go before it is overwritten. With
        // loads at 0 s and 2 s the effect starts once, at 5.4 s.
        stopDelayDiffColor();
        mDelayModelEffectTime = mCtx.game().timer().delayCallback(
            kColorChangeSeconds,
            [](View3DSingleArmorComponent& self) {
                self.mDelayModelEffectTime = 0;
                self.showModelEffect();
            },
            this);
    }
    if (mIsPlayShowAction) {
        playModelShowActionOnce(idleAfterShow());
    } else {
        playModelIdleActionLoop();
    }
}

void View3DSingleArmorComponent::showModelEffect() {
    View3DSimpleModelComponentWithUrl::showModelEffect();
    selfRotation();
}

NormalEffectHandle View3DSingleArmorComponent::playEffect(std::optional<int64_t> effectId, std::optional<int> nodeType,
                                                          std::optional<std::string> nodeName) {
    return playEffectAnywhere(effectId, nodeType, std::move(nodeName));
}
