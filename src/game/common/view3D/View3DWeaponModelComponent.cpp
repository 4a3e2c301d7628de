/*
 * Adapts the simple model stage to a single weapon. update stores the resource name and effect id,
 * loadBorn requests the model, and the completion handler hangs it, plays the show action and
 * starts a short timer for the light effect. That timer's id is shared state: a new load, a kill
 * or a deactivation cancels it through killModelEffect. The UI camera is taken over when the scene
 * is built and returned in beforeQualityRestore.
 */
#include "game/common/view3D/View3DWeaponModelComponent.h"

#include "engine/scene/Scene.h"
#include "engine/scene/TouchShape.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/effect/EffectManager.h"
#include "game/scene/ActionConst.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

View3DStage::SceneOptions View3DWeaponModelComponent::sceneOptions() const {
    // Starts from the base options, so anything not overridden here follows the simple stage.
    View3DStage::SceneOptions o = View3DSimpleModelComponent::sceneOptions();
    o.bloom = true;
    o.sectorEffects = false;
    o.fitRatio = kFitRatio;
    o.reflectionAfterLoad = true;
    o.reflectionZoom = false;
    return o;
}

void View3DWeaponModelComponent::initView3D() {
    View3DSimpleModelComponent::initView3D();
    // Needs the widget the base has just made. A widget of 400 by 300 renders at 800 by 600, four
    // times the pixels.
    mView3D->setRenderResolution(engine::Size{mView3D->getScreenWidth() * 2, mView3D->getScreenHeight() * 2});
}

bool View3DWeaponModelComponent::initScene() {
    // An existing scene counts as success, and leaving here keeps the camera from being taken over
    // a second time.
    if (mScene) {
        return true;
    }
    if (!View3DSimpleModelComponent::initScene()) {
        return false;
    }
    mOldCamera.take(mCtx, mScene->getMainCamera());
    mShapeTouched = mScene->getScene()->onShapeTouched([this](const engine::Node::Ptr&, const engine::TouchShape& shape) {
        auto it = shape.params.find("index");
        // A touched shape without the parameter records 0, while an empty mTouchedIndex means that
        // no touch has been recorded yet.
        mTouchedIndex = it == shape.params.end() ? 0 : it->second;
    });
    return true;
}

void View3DWeaponModelComponent::injectTouch(engine::Vector2 screenPoint) {
    // A click that arrives before the scene exists is dropped.
    if (mScene && mScene->getScene()) {
        mScene->getScene()->injectTouch(screenPoint, kInjectDepth, kInjectKind);
    }
}

void View3DWeaponModelComponent::active() {
    if (mIsActived) {
        return;
    }
    View3DSimpleModelComponent::active();
    // Checked again because the base activation may not have succeeded.
    if (mIsActived) {
        mBorn->setMinmapEnabled(true);
    }
}

void View3DWeaponModelComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    // The effect and the mipmap setting are undone before the base takes the stage down.
    killModelEffect();
    mBorn->setMinmapEnabled(false);
    View3DSimpleModelComponent::deactive();
}

void View3DWeaponModelComponent::beforeQualityRestore() { mOldCamera.giveBack(mCtx); }

void View3DWeaponModelComponent::update(const ModelUpdate& param) {
    // Both values are stored before the base update, so that a load it starts already reads the
    // new ones.
    mResUrl = param.url;
    mEffectId = param.effectId;
    View3DSimpleModelComponent::update(param);
}

void View3DWeaponModelComponent::loadBorn() {
    // Also cancels a pending effect timer, which would otherwise fire for the previous weapon
    // during the new load.
    killModelEffect();
    showImageShadow();
    mBorn->stopAnimation(ActionConst::AnimationProprity::BASE);
    mBorn->load(mResUrl ? URLManager::getViewModelURL(*mResUrl) : std::string());
}

void View3DWeaponModelComponent::onLoadBornCompleteHandler() {
    // The silhouette goes once the model is there, as on the other stages: it would stand
    // over the weapon otherwise.
    hideImageShadow();
    hangModel();
    playModelShowActionOnce(idleAfterShow());
    // A repeated completion restarts the delay instead of leaving two timers running.
    mCtx.game().timer().killTimer(mDelayEffectTime);
    mDelayEffectTime = mCtx.game().timer().delayCallback(
        kEffectDelay,
        [](View3DWeaponModelComponent& self) {
            // The timer has fired, so its id is cleared first and hasPendingEffect turns false
            // even when no effect follows.
            self.mDelayEffectTime = 0;
            // An absent, zero or negative effect id means the weapon has no effect.
            if (self.mEffectId && *self.mEffectId > 0) {
                self.showModelEffect();
            }
        },
        this);
}

// Called after each playAction here, so a newly started action also runs in the chosen direction.
void View3DWeaponModelComponent::applyAnimationSpeed() { mBorn->setAnimationSpeed(mIsOppositeAnim ? -1 : 1); }

void View3DWeaponModelComponent::playModelIdleActionLoop() {
    playAction(ViewModelConst::getModelIdleAction(mModelType, ViewModelConst::QualityLevel::High, mBody,
                                                  mRightWeaponModelId, mLeftWeaponModelId, mCareer),
               true, {});
    applyAnimationSpeed();
}

void View3DWeaponModelComponent::playModelShowActionOnce(OwnerCallBack callback) {
    playAction(ViewModelConst::getModelShowAction(mModelType, ViewModelConst::QualityLevel::High, mBody,
                                                  mRightWeaponModelId, mLeftWeaponModelId, mCareer),
               false, std::move(callback));
    applyAnimationSpeed();
}

void View3DWeaponModelComponent::showModelEffect() {
    // Without an avatar the effect is given a null character node.
    engine::Node::Ptr model = mBorn->getAvatar() ? mBorn->getAvatar()->getNode() : nullptr;
    mModelEfftct =
        mCtx.modules().get<EffectManager>().play(mEffectId.value_or(0), mBorn->getAttachNode(kEffectNode), false);
    mModelEfftct.setCharacterNode(model);
    mModelEfftct.setInheritScale(true);
}

void View3DWeaponModelComponent::setIsOppositeAnim(bool reversed) {
    mIsOppositeAnim = reversed;
    // Before the model is loaded only the flag is kept; the show action played on completion
    // applies it.
    if (mBorn->getIsLoaded()) {
        applyAnimationSpeed();
    }
}

void View3DWeaponModelComponent::killModelEffect() {
    // Stopping only the playing effect would let a pending timer bring one up after the kill.
    mCtx.game().timer().killTimer(mDelayEffectTime);
    mDelayEffectTime = 0;
    View3DSimpleModelComponent::killModelEffect();
}
