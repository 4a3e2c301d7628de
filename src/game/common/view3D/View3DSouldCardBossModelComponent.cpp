/*
 * Shows a boss, made of a body and two weapons, in a scene that lasts for one activation. The
 * widget and the three pooled components last as long as the stage, while the scene, root and
 * camera are built by `active` and dropped by `deactive`. `update` stores the ids and loads the
 * body; once it has loaded, the completion handler hangs it, updates the weapons, starts the idle
 * action and the effect, and places the camera. `active` loads no model itself, so an `update` has
 * to follow it.
 */
#include "game/common/view3D/View3DSouldCardBossModelComponent.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/model/ViewModelConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

namespace {
constexpr const char* kClassName = "View3DSouldCardBossModelComponent";
} // namespace

View3DSouldCardBossModelComponent::View3DSouldCardBossModelComponent(AppContext& ctx, Param param)
    : mCtx(ctx), mParent(std::move(param.parent)), mScenePath(std::move(param.scene)),
      mVPRenderPath(std::move(param.vpRender)) {
    mView3D = View3DStage::makeStageWidget(mCtx, mParent, mVPRenderPath, true);
    const View3DStage::BossParts parts = View3DStage::takeBossParts(mCtx);
    mBorn = parts.born;
    mLeftWeapon = parts.left;
    mRightWeapon = parts.right;
}

View3DSouldCardBossModelComponent::~View3DSouldCardBossModelComponent() {
    // Deactivation comes first because it still removes listeners from the three components, which
    // go back to the pool on the next line.
    deactive();
    View3DStage::freeBossParts(mCtx, {mBorn, mLeftWeapon, mRightWeapon});
}

void View3DSouldCardBossModelComponent::setVisible(bool enable) { mView3D->setVisible(enable); }

bool View3DSouldCardBossModelComponent::initScene() {
    LifetimeToken life = lifetimeToken();
    // The condition tells the build whether the stage is still wanted. The lifetime token is
    // tested first, so `this` is not read after the stage is gone.
    auto built = View3DStage::buildShowcaseScene(mCtx, kClassName, mScenePath, *mView3D,
                                                 [this, life] { return !life.expired() && mIsActived; });
    if (!built) {
        return false;
    }
    mScene = std::move(built->scene);
    mSceneRoot = std::move(built->root);
    mCamera = std::move(built->camera);
    return true;
}

void View3DSouldCardBossModelComponent::active() {
    if (mIsActived) {
        return;
    }
    // Set before the build, since the condition given in `initScene` requires it and would
    // otherwise report the stage as inactive from the start.
    mIsActived = true;
    if (!mScene && !initScene()) {
        // Taken back so that a later call can try again. No quality raise has been sent at this
        // point, so none has to be restored.
        mIsActived = false;
        return;
    }
    View3DStage::showScene(mView3D, *mScene, mParent);
    View3DStage::activateBossParts({mBorn, mLeftWeapon, mRightWeapon});
    // Each listener added here has its removal in `deactive`, with the same event and handler; a
    // new one needs the same pair.
    mLeftWeapon->addEventListener<&View3DSouldCardBossModelComponent::onWeaponLayout>(
        AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT, this);
    mRightWeapon->addEventListener<&View3DSouldCardBossModelComponent::onWeaponLayout>(
        AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT, this);
    mBorn->addEventListener<&View3DSouldCardBossModelComponent::onBornLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    View3DStage::sendQualityRaise(mCtx);
}

void View3DSouldCardBossModelComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    // Cleared first, so a nested call returns at once and `updateModel` no longer touches the
    // weapons.
    mIsActived = false;
    // Every subscription of the window's widgets goes, the window's own included; the window
    // binds again at its next activation.
    if (mParent) {
        mParent->disconnectAllRecursive();
    }
    mLeftWeapon->removeEventListener<&View3DSouldCardBossModelComponent::onWeaponLayout>(
        AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT, this);
    mRightWeapon->removeEventListener<&View3DSouldCardBossModelComponent::onWeaponLayout>(
        AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT, this);
    mBorn->removeEventListener<&View3DSouldCardBossModelComponent::onBornLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    // The effect is stopped while the scene and the body it was started with are still there.
    mBodyEffect.stop();
    mBodyEffect.reset();
    View3DStage::deactivateBossParts({mBorn, mLeftWeapon, mRightWeapon});
    // The stage drops its own references to the root and camera before the scene is released. The
    // methods that turn, scale or move the model test the root and do nothing from here on.
    mSceneRoot.reset();
    mCamera.reset();
    View3DStage::releaseScene(mScene);
    mView3D->setScene(nullptr, nullptr);
    mEffectId = 0;
    mBody = 0;
    mLeftWeaponId = 0;
    mRightWeaponId = 0;
    View3DStage::sendQualityRestore(mCtx);
}

void View3DSouldCardBossModelComponent::update(const Boss& boss) {
    // A boss without a body id is shown with body 1.
    mBody = boss.body.value_or(1);
    mLeftWeaponId = boss.leftWeapon;
    mRightWeaponId = boss.rightWeapon;
    // An effect given by the caller wins, even when it is 0. Otherwise the body record's UI effect
    // is used if positive; a missing record or a value of 0 or less gives 0.
    if (boss.effect) {
        mEffectId = *boss.effect;
    } else {
        auto vo = ModelManager::getBodyModelVo(mBody);
        mEffectId = vo && vo->getUIEffect() > 0 ? vo->getUIEffect() : 0;
    }
    // Only the presence of a node name is kept, not the name; `playBodyEffect` passes it on as a
    // flag.
    mHasEffectNode = boss.effectNode.has_value();
    mAction.reset();
    loadBorn();
}

// Empties the models but keeps the scene and the activation, so a following `update` can load
// another boss.
void View3DSouldCardBossModelComponent::clean() {
    mBody = 0;
    mLeftWeaponId = 0;
    mRightWeaponId = 0;
    mAction.reset();
    mBorn->unload();
    mLeftWeapon->unload();
    mRightWeapon->unload();
}

void View3DSouldCardBossModelComponent::loadBorn() {
    auto vo = ModelManager::getBodyModelVo(mBody);
    // Checked before the root, so an unknown body id is reported even while the stage is inactive.
    GAME_ASSERT(vo.has_value(), "无法找到模型配置：" + std::to_string(mBody));
    if (!mSceneRoot) {
        return;
    }
    mBorn->load(URLManager::getModelURL(vo->getRes()).value_or(""), false);
}

// The body is hung on the root first, so that it is in the scene before the effect starts and the
// camera is placed.
void View3DSouldCardBossModelComponent::onLoadBornCompleteHandler() {
    if (mSceneRoot) {
        mBorn->addToParent(mSceneRoot);
    }
    updateModel();
    playModelIdleActionLoop();
    playBodyEffect();
    adjustLayout();
}

void View3DSouldCardBossModelComponent::playBodyEffect() {
    // This runs at each body load, so the effect of the previous one is ended before its handle is
    // replaced.
    mBodyEffect.stop();
    mBodyEffect.reset();
    mBodyEffect = View3DStage::playBossEffect(mCtx, mEffectId, mHasEffectNode, *mBorn, mScene.get());
}

void View3DSouldCardBossModelComponent::playModelIdleActionLoop() {
    // What is remembered is the name returned by `playBossAction`, not the one asked for.
    mAction =
        View3DStage::playBossAction(*mBorn, mBody,
                                    ViewModelConst::getMonsterModelIdleAction(mBody, mRightWeaponId, mLeftWeaponId),
                                    true);
    mActionLoop = true;
}

// Nothing here goes back to the idle loop afterwards; that is left to the callback.
void View3DSouldCardBossModelComponent::playModelShowActionOnce(OwnerCallBack callback) {
    mAction =
        View3DStage::playBossAction(*mBorn, mBody,
                                    ViewModelConst::getMonsterModelShowAction(mBody, mRightWeaponId, mLeftWeaponId),
                                    false, std::move(callback));
    mActionLoop = false;
}

void View3DSouldCardBossModelComponent::turn(double degrees) {
    if (mSceneRoot) {
        // The step is applied to the current direction, so turns add up, and one step left
        // followed by one step right cancel out.
        mSceneRoot->setDirection(ExtendMath::vector3_rotateByAngle(mSceneRoot->getDirection(), degrees));
    }
}

void View3DSouldCardBossModelComponent::turnLeft() { turn(kTurnStep); }

void View3DSouldCardBossModelComponent::turnRight() { turn(-kTurnStep); }

void View3DSouldCardBossModelComponent::dirRevert() {
    if (mSceneRoot) {
        // An absolute direction, so one call undoes however many turns came before.
        mSceneRoot->setDirection({0, 0, 1});
    }
}

// A load may finish after the deactivation; the weapons are then left alone.
void View3DSouldCardBossModelComponent::updateModel() {
    if (mIsActived) {
        updateWeapon();
    }
}

void View3DSouldCardBossModelComponent::adjustLayout() {
    if (mScene) {
        // The body id goes along so that the placement can depend on the boss shown.
        View3DStage::placeBossCamera(*mScene, mCamera.get(), mBody);
    }
}

void View3DSouldCardBossModelComponent::setScale(double scale) {
    if (mSceneRoot) {
        mSceneRoot->setScale(scale);
    }
}

void View3DSouldCardBossModelComponent::setModelPosition(engine::Vector3 position) {
    if (mSceneRoot) {
        mSceneRoot->setPosition(position);
    }
}

void View3DSouldCardBossModelComponent::updateWeapon() {
    for (bool isRight : {true, false}) {
        // Both hands are updated on every call, also for an id of 0; `bossWeaponPath` decides what
        // such an id means.
        getWeapon(isRight).updateModel(View3DStage::bossWeaponPath(isRight ? mRightWeaponId : mLeftWeaponId));
    }
}

// The event only leaves a debug line; no state changes when a weapon has been laid out.
void View3DSouldCardBossModelComponent::onWeaponLayout() { log_debug("View3DSouldCardBossModelComponent 武器挂好了"); }
