/*
 * Shows one effect under the root node of a small scene inside a window. The constructor makes the
 * view widget, which stays for the component's life, while active builds the scene and deactive
 * drops it together with the effect. update needs the scene root, so it has to follow active.
 * Moves act on the root and scaling on the effect itself, and these calls do nothing while their
 * target is absent.
 */
#include "game/common/view3D/View3DUISceneEffectComponent.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/effect/EffectManager.h"

namespace {
constexpr double kFitRatio = 720.0 / 1280.0;
constexpr const char* kView3DUISceneEffectComponentClassName = "View3DUISceneEffectComponent";
} // namespace

View3DUISceneEffectComponent::View3DUISceneEffectComponent(AppContext& ctx, Param param)
    : mCtx(ctx), mParent(std::move(param.parent)), mScenePath(std::move(param.scene)),
      mVPRenderPath(std::move(param.vpRender)), mNode(std::move(param.node)) {
    init();
}

View3DUISceneEffectComponent::~View3DUISceneEffectComponent() = default;

void View3DUISceneEffectComponent::init() { initView3D(); }

void View3DUISceneEffectComponent::initView3D() {
    // init and initView3D can be called from outside; a repeated call keeps the first widget.
    if (mView3D) {
        return;
    }
    mView3D = View3DStage::makeStageWidget(mCtx, mParent, mVPRenderPath, true);
    // Centred both ways, where the model stages stand on the parent's bottom edge.
    mView3D->setAnchorPoint({0.5, 0.5});
    if (mParent) {
        engine::Size p = mParent->getSize();
        // Half the parent's size on each axis: a parent of 800 by 600 puts the centre at (400,
        // 300).
        mView3D->setPosition(p.width / 2, p.height / 2);
    }
}

void View3DUISceneEffectComponent::initScene() {
    if (mScene) {
        return;
    }
    View3DStage::SceneOptions options{.fitRatio = kFitRatio, .reflection = false};
    // The last argument reads mIsActived at the moment it is called, which is why active raises
    // the flag before it calls initScene.
    auto built =
        View3DStage::buildScene(mCtx, kView3DUISceneEffectComponentClassName, mScenePath, mNode, *mView3D, options, [this] { return mIsActived; });
    // A failed build leaves the scene, root and camera empty, and the other methods test for that.
    if (!built) {
        return;
    }
    mScene = std::move(built->scene);
    mSceneRoot = std::move(built->root);
    mCamera = std::move(built->camera);
    // Borrowed from the scene's own settings, so it must be cleared when the scene is released.
    mSceneEffect = &mScene->getPostEffects();
    // The effect faces the window square on, whatever the layout camera's turn.
    mScene->getMainCamera()->setWorldRotation({0, 0, 0});
}

void View3DUISceneEffectComponent::makeSceneThrough() {
    // Changes the current scene's settings only, so it has an effect only once the scene is built.
    if (!mSceneEffect) {
        return;
    }
    mSceneEffect->hdr = false;
    mSceneEffect->bloom = false;
    mSceneEffect->glow = false;
    mSceneEffect->fxaa2 = false;
    mSceneEffect->fxaa3 = false;
}

void View3DUISceneEffectComponent::active() {
    // A second activation would raise the render quality once more against one restore.
    if (mIsActived) {
        return;
    }
    mIsActived = true;
    initScene();
    if (mParent && mView3D->getParent() != mParent.get()) {
        mParent->addChild(mView3D);
    }
    // Sent even when the scene could not be built: the flag stays up, so deactive still sends the
    // matching restore.
    View3DStage::sendQualityRaise(mCtx);
}

void View3DUISceneEffectComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    mIsActived = false;
    if (mSceneRoot) {
        // Stopped while the root is still held; a running move would otherwise go on driving a
        // node of the released scene.
        TweenLite::killTweenOf(mSceneRoot);
    }
    mSceneRoot.reset();
    View3DStage::releaseScene(mScene);
    mSceneEffect = nullptr;
    mCamera.reset();
    disposeEffect();
    mView3D->setScene(nullptr, nullptr);
    View3DStage::sendQualityRestore(mCtx);
}

void View3DUISceneEffectComponent::update(const UpdateParam& param) {
    // The old effect goes even when there is no root to play a new one on.
    disposeEffect();
    if (!mSceneRoot) {
        return;
    }
    mEffect = mCtx.modules().get<EffectManager>().play(param.effectId, mSceneRoot, param.async);
}

void View3DUISceneEffectComponent::disposeEffect() {
    // A once-playing effect that has ended has gone back already: stopping it again would
    // reach whatever holds that wrapper now, which the handle's generation rules out.
    mEffect.stop();
    mEffect.reset();
}

void View3DUISceneEffectComponent::setScale(double scale) {
    // The scale is not stored, so it has to be set again after an update has started another
    // effect.
    if (NormalEffect* e = mEffect.get()) {
        e->setScale(scale, scale, scale);
    }
}

void View3DUISceneEffectComponent::modelTweenMove(double time, double dis) {
    if (mSceneRoot) {
        engine::Vector3 p = mSceneRoot->getPosition();
        // The target is relative to where the root stands now: from x = 100 a distance of 50 ends
        // at 150, but a call made midway at x = 120 ends at 170.
        TweenLite::to(mSceneRoot, time, TweenOptions{.x = p.x + dis, .y = p.y});
    }
}

// Same path as modelTweenMove; the sign of dis decides the direction, so a negative value lowers
// x.
void View3DUISceneEffectComponent::modelTweenRight(double time, double dis) { modelTweenMove(time, dis); }

void View3DUISceneEffectComponent::setModelPos(double x, double y) {
    if (mSceneRoot) {
        // Depth is kept; only x and y are replaced.
        mSceneRoot->setPosition({x, y, mSceneRoot->getPosition().z});
    }
}

void View3DUISceneEffectComponent::adaptView3DToSamllWindow() {
    if (!mScene) {
        return;
    }
    // Replaces whatever zoom the camera had, before the widget's height is taken from the parent's
    // size on screen.
    mScene->getMainCamera()->setZoom(1.0);
    if (mParent) {
        mView3D->setScreenHeight(View3DStage::screenSizeOf(*mParent).height);
    }
}

void View3DUISceneEffectComponent::setCameraIsOrthographic(bool is_bool) {
    if (!mScene) {
        return;
    }
    const engine::Camera::Ptr& camera = mScene->getMainCamera();
    camera->setOrthographic(is_bool);
    engine::Size screen = mCtx.game().getScreenSize();
    // Written in both modes, from the screen size at the time of the call.
    camera->setOrthoSize({screen.width, screen.height});
}

void View3DUISceneEffectComponent::setWingPosAdaptToScreen(double screenPosX, double screenPosY) {
    engine::Camera::Ptr camera = mView3D->getCamera();
    if (!camera || !mSceneRoot) {
        return;
    }
    engine::Vector3 p = mSceneRoot->getWorldPosition();
    // The root's own depth in view space is needed because a screen point fixes a world position
    // only at a given distance. The conversion uses both screen coordinates, but only the
    // resulting x is applied, so the root slides sideways and keeps its world y and z.
    double depth = camera->worldToView(p).z;
    engine::Vector3 w = camera->screenToWorld({screenPosX, screenPosY}, depth);
    mSceneRoot->setWorldPosition({w.x, p.y, p.z});
}
