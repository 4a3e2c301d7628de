/*
 * Opens and closes a single stage scene in a widget that outlives it. setUp makes the widget;
 * active then builds the scene through initScene and loadStageScene, and deactive drops it again.
 * Activations are numbered, and work that may outlast one asks isCurrent whether its scene is
 * still the one showing.
 */
#include "game/common/view3D/View3DBaseComponent.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "game/common/view3D/View3DStageSetup.h"

View3DBaseComponent::View3DBaseComponent(AppContext& ctx, StageParams params) : mCtx(ctx), mParams(std::move(params)) {}

View3DBaseComponent::~View3DBaseComponent() = default;

void View3DBaseComponent::setUp() {
    init();
    initView3D();
}

void View3DBaseComponent::initView3D() {
    if (!mView3D) {
        mView3D = View3DStage::makeStageWidget(mCtx, mParams.parent, mParams.vpRender, true);
    }
}

bool View3DBaseComponent::loadStageScene(bool lightmaps, engine::Camera::Ptr& camera) {
    engine::StageScene::Ptr scene = View3DStage::createScene(mCtx, sceneName());
    engine::Node::Ptr root;
    // The scene stays in a local until it has loaded and its nodes are found, so a refusal leaves
    // mScene and mSceneRoot untouched.
    if (!View3DStage::loadScene(*scene, mParams.scene) ||
        !View3DStage::findStageNodes(*scene, mParams.scene, mParams.node, root, camera)) {
        View3DStage::releaseScene(scene);
        return false;
    }
    mScene = std::move(scene);
    View3DStage::setLightsAndFog(*mScene, lightmaps);
    View3DStage::applyPostEffects(*mScene, *mView3D);
    mSceneRoot = root;
    // The watch may outlast the activation or the component, so its test asks the token before it
    // touches `this`.
    uint64_t activation = mActivation;
    LifetimeToken life = lifetimeToken();
    View3DStage::watchSectors(mCtx, mSceneRoot,
                              [this, life, activation] { return !life.expired() && isCurrent(activation); });
    View3DStage::copyCamera(*mScene, *camera);
    return true;
}

bool View3DBaseComponent::initScene() {
    engine::Camera::Ptr camera;
    if (!loadStageScene(false, camera)) {
        return false;
    }
    mView3D->setScene(mScene->getScene(), mScene->getMainCamera());
    double zoom = View3DStage::applyAspectZoom(mCtx, *mScene->getMainCamera());
    if (mParams.showRP) {
        View3DStage::addReflectionPanel(*mScene, mParams.rpModel, mParams.rpTexture, zoom);
    }
    return true;
}

void View3DBaseComponent::active() {
    if (mIsActived) {
        return;
    }
    // Counted and marked active before the build, because loadStageScene captures the number and
    // its watch tests isCurrent.
    ++mActivation;
    mIsActived = true;
    if (!mScene && !initScene()) {
        mIsActived = false;
        return;
    }
    if (mParams.parent && mView3D->getParent() != mParams.parent.get()) {
        mParams.parent->addChild(mView3D);
    }
    View3DStage::sendQualityRaise(mCtx);
}

void View3DBaseComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    mIsActived = false;
    // Runs while mSceneRoot still names the node whose tweens are to end.
    TweenLite::killTweenOf(mSceneRoot);
    mSceneRoot.reset();
    View3DStage::releaseScene(mScene);
    mView3D->setScene(nullptr, nullptr);
    View3DStage::sendQualityRestore(mCtx);
}

void View3DBaseComponent::makeSceneThrough() {
    if (!mIsActived || !mScene) {
        return;
    }
    // The settings belong to the scene and are applied afresh at each build, so this has to be
    // called again after every activation that wants it.
    engine::PostEffectSettings& fx = mScene->getPostEffects();
    fx.hdr = false;
    fx.bloom = false;
    fx.glow = false;
    fx.fxaa2 = false;
    fx.fxaa3 = false;
}

void View3DBaseComponent::adaptView3DToSamllWindow() {
    if (!mIsActived || !mScene) {
        return;
    }
    // Replaces the zoom that initScene took from the aspect.
    mScene->getMainCamera()->setZoom(1.0);
    if (mParams.parent) {
        engine::Size s = View3DStage::screenSizeOf(*mParams.parent);
        mView3D->setScreenHeight(s.height);
        mView3D->setScreenWidth(s.width);
    }
}
