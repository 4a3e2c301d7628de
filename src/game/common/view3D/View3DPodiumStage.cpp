/*
 * Owns the view widget and the scene that a podium stage stands on. The widget lives as long as
 * the object, while the scene is built in activate and released in deactivate, so node lookups
 * answer nothing in between. mShown records that a scene is on display and lets deactivate undo
 * the UI camera and the quality raise once. Visibility and opacity act on the widget alone and
 * need no scene.
 */
#include "game/common/view3D/View3DPodiumStage.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/utils/LogUtil.h"
#include "game/common/view3D/View3DStageSetup.h"

View3DPodiumStage::View3DPodiumStage(AppContext& ctx, Param param, bool centred)
    : mCtx(ctx), mParent(std::move(param.parent)), mScenePath(std::move(param.scene)),
      mVPRenderPath(std::move(param.vpRender)) {
    // param has been moved from by now, so the members are passed instead.
    mView3D = View3DStage::makeStageWidget(mCtx, mParent, mVPRenderPath, true);
    if (centred) {
        mView3D->setAnchorPoint({0.5, 0.5});
        if (mParent) {
            engine::Size p = mParent->getSize();
            // Worked out once from the parent's present size; a later resize of the parent does
            // not move the view.
            mView3D->setPosition(p.width / 2, p.height / 2);
        }
    }
}

// Nothing is assigned until the load has succeeded, so after a failure mScene stays null and the
// next activate tries again.
bool View3DPodiumStage::initScene(const std::string& className) {
    auto loaded = View3DStage::loadDetailedScene(mCtx, className, mScenePath, std::string(kRootNode));
    if (!loaded) {
        return false;
    }
    mScene = std::move(loaded->scene);
    mRoot = std::move(loaded->root);
    mCamera = std::move(loaded->camera);
    View3DStage::setLightsAndFog(*mScene, false);
    engine::SceneRenderSettings& render = mScene->getRenderSettings();
    render.mainViewport = mView3D->getViewport();
    render.postEffectViewport = mView3D->getViewport();
    // Points into the scene's own settings, so it must not outlive mScene; deactivate clears it
    // before the release.
    mSceneEffect = &render.postEffects;
    mSceneEffect->hdr = false;
    mSceneEffect->bloom = false;
    mSceneEffect->fxaa2 = true;
    mSceneEffect->fxaa3 = true;
    mSceneEffect->noise = true;
    // The check is run later and reads mShown at that moment; during the build itself it is still
    // false.
    View3DStage::watchSectors(mCtx, mRoot, [this] { return mShown; });
    View3DStage::copyCamera(*mScene, *mCamera, false);
    View3DStage::applyAspectZoom(mCtx, *mScene->getMainCamera());
    return true;
}

bool View3DPodiumStage::activate(const std::string& className) {
    log_error("initScene初始化场景");
    // Everything below needs the main camera of a built scene, so a failed build leaves before the
    // camera or the quality is touched.
    if (!mScene && !initScene(className)) {
        return false;
    }
    mShown = true;
    const engine::Camera::Ptr& main = mScene->getMainCamera();
    mView3D->setScene(mScene->getScene(), main);
    mUICamera.take(mCtx, main);
    if (mParent && mView3D->getParent() != mParent.get()) {
        mParent->addChild(mView3D);
    }
    View3DStage::sendQualityRaise(mCtx);
    return true;
}

void View3DPodiumStage::deactivate() {
    if (!mShown) {
        return;
    }
    mShown = false;
    mRoot.reset();
    mCamera.reset();
    mSceneEffect = nullptr;
    View3DStage::releaseScene(mScene);
    mView3D->setScene(nullptr, nullptr);
    mUICamera.giveBack(mCtx);
    View3DStage::sendQualityRestore(mCtx);
}

void View3DPodiumStage::setVisible(bool enable) { mView3D->setVisible(enable); }

void View3DPodiumStage::setAlpha(double alpha) { mView3D->setOpacity(alpha); }

// Changes the present scene alone: initScene sets hdr, bloom and both fxaa flags again, so the
// call has to be repeated after a rebuild. Without a scene it does nothing.
void View3DPodiumStage::makeSceneThrough() {
    if (!mSceneEffect) {
        return;
    }
    mSceneEffect->hdr = false;
    mSceneEffect->bloom = false;
    mSceneEffect->glow = false;
    mSceneEffect->fxaa2 = false;
    mSceneEffect->fxaa3 = false;
}

engine::Node::Ptr View3DPodiumStage::findNode(const std::string& name) const {
    return mScene ? mScene->findNode(name) : nullptr;
}

std::optional<engine::Vector2> View3DPodiumStage::screenPosOf(const std::string& name) const {
    engine::Node::Ptr node = findNode(name);
    if (!node) {
        return std::nullopt;
    }
    // mScene needs no check here, since findNode answers null without one.
    engine::Vector2 n = mScene->getMainCamera()->worldToScreen(node->getWorldPosition());
    engine::Size screen = mCtx.game().getScreenSize();
    return engine::Vector2{n.x * screen.width, n.y * screen.height};
}
