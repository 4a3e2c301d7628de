/*
 * Shows a model named by url and gives the armour stages shared helpers for scene nodes, effects
 * and a spin. The stored name decides whether `update` does anything and is what `loadBorn` turns
 * into a path. The scene helpers depend on an active stage and answer with null or do nothing when
 * the scene or root is absent. The spin direction lives here, while the timer id belongs to the
 * subclass that starts the spin.
 */
#include "game/common/view3D/View3DSimpleModelComponentWithUrl.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/MathUtil.h"
#include "game/effect/EffectManager.h"
#include "core/utils/LogUtil.h"
#include "game/scene/ActionConst.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

// The record is copied to the base, not moved, because the base is built first and `showLightMap`
// is read from it afterwards.
View3DSimpleModelComponentWithUrl::View3DSimpleModelComponentWithUrl(AppContext& ctx, StageParams params)
    : View3DSimpleModelComponent(ctx, params), mShowLightMap(params.showLightMap) {}

View3DStage::SceneOptions View3DSimpleModelComponentWithUrl::sceneOptions() const {
    // Starting from the base options keeps the settings that are not replaced below.
    View3DStage::SceneOptions o = View3DSimpleModelComponent::sceneOptions();
    o.lightmaps = mShowLightMap;
    o.fitRatio = kFitRatio;
    o.reflectionAfterLoad = true;
    o.reflectionZoom = false;
    return o;
}

void View3DSimpleModelComponentWithUrl::deactive() {
    View3DSimpleModelComponent::deactive();
    // A name left here would make the next `update` with the same url return early, although the
    // scene it was shown in is gone.
    mResUrl.reset();
}

void View3DSimpleModelComponentWithUrl::update(const ModelUpdate& param) {
    // The model shown already: nothing else of the record is taken either.
    if (param.url == mResUrl) {
        return;
    }
    // Stored before the base takes the record, so that a load begun from there finds the new name
    // in `loadBorn`.
    mResUrl = param.url;
    View3DSimpleModelComponent::update(param);
}

void View3DSimpleModelComponentWithUrl::loadBorn() {
    showImageShadow();
    mBorn->stopAnimation(ActionConst::AnimationProprity::BASE);
    mBorn->load(mResUrl ? URLManager::getViewModelURL(*mResUrl) : std::string());
    mBorn->setCastShadows(true);
}

std::string View3DSimpleModelComponentWithUrl::unmappedIdleAction() const {
    return ViewModelConst::getModelIdleAction(mModelType, ViewModelConst::QualityLevel::High, mBody,
                                              mRightWeaponModelId, mLeftWeaponModelId, mCareer);
}

std::string View3DSimpleModelComponentWithUrl::unmappedShowAction() const {
    return ViewModelConst::getModelShowAction(mModelType, ViewModelConst::QualityLevel::High, mBody,
                                              mRightWeaponModelId, mLeftWeaponModelId, mCareer);
}

void View3DSimpleModelComponentWithUrl::playModelIdleActionLoop() { playAction(unmappedIdleAction(), true, {}); }

void View3DSimpleModelComponentWithUrl::playModelShowActionOnce(OwnerCallBack callback) {
    playAction(unmappedShowAction(), false, std::move(callback));
}

// Null has two causes: no scene, which passes silently, and a name not in the scene, which is
// logged. Callers need only test for null.
engine::Node::Ptr View3DSimpleModelComponentWithUrl::findSceneNode(const std::string& nodeName) const {
    if (!mScene) {
        return nullptr;
    }
    engine::Node::Ptr node = mScene->findNode(nodeName);
    if (!node) {
        log_error("没有名字为" + nodeName + " 的node");
    }
    return node;
}

void View3DSimpleModelComponentWithUrl::setNodeToPosition(const std::string& nodeName, engine::Vector3 position,
                                                          bool needTween, double time) {
    engine::Node::Ptr node = findSceneNode(nodeName);
    if (!node) {
        return;
    }
    // `time` counts only for the tween; without one the node jumps at once.
    if (needTween) {
        TweenLite::to(node, time, TweenOptions{.x = position.x, .y = position.y, .z = position.z});
    } else {
        node->setPosition(position);
    }
}

std::optional<engine::Vector3> View3DSimpleModelComponentWithUrl::getNodePosition(const std::string& nodeName) const {
    engine::Node::Ptr node = findSceneNode(nodeName);
    return node ? std::optional<engine::Vector3>(node->getPosition()) : std::nullopt;
}

void View3DSimpleModelComponentWithUrl::setWingPosAdaptToScreen(double screenX, double screenY) {
    engine::Camera::Ptr camera = mView3D->getCamera();
    if (!camera || !mSceneRoot) {
        return;
    }
    // The root's depth in view space is kept and the screen point is projected back at that depth,
    // so the root moves under the point without coming nearer or going farther.
    engine::Vector3 v = camera->worldToView(mSceneRoot->getWorldPosition());
    mSceneRoot->setWorldPosition(camera->screenToWorld({screenX, screenY}, v.z));
}

NormalEffectHandle View3DSimpleModelComponentWithUrl::playEffectAnywhere(std::optional<int64_t> effectId,
                                                                         std::optional<int> nodeType,
                                                                         std::optional<std::string> nodeName) {
    // An empty node type compares unequal to `SceneNode`, so such a call goes to the base, as does
    // a scene-node effect without a name.
    if (nodeType == EffectNodeType::SceneNode && nodeName) {
        engine::Node::Ptr parent = mScene ? mScene->findNode(*nodeName) : nullptr;
        NormalEffectHandle effect = mCtx.modules().get<EffectManager>().play(effectId.value_or(0), parent, false);
        effect.setInheritScale(true);
        effect.setInheritRotation(false);
        return effect;
    }
    // The qualified call is needed: the armour stages override `playEffect` to call this method,
    // so a virtual call would recurse without end.
    return View3DSimpleModelComponent::playEffect(effectId, nodeType, std::move(nodeName));
}

void View3DSimpleModelComponentWithUrl::startSpin(int64_t& timerId) {
    // Stopped before the root is tested, so a call without a root still ends the old spin and
    // leaves the id at 0.
    stopSpin(timerId);
    if (!mSceneRoot) {
        return;
    }
    engine::Vector3 dir = mSceneRoot->getDirection();
    double len = dir.length();
    // Scaled to length 1, for example (0, 0, 2) becomes (0, 0, 1). A zero vector has no direction
    // and would divide by zero, so it is replaced by the z axis.
    mSpinDir = len > 0 ? dir * (1 / len) : engine::Vector3{0, 0, 1};
    timerId = mCtx.game().timer().addFrameTimer(
        [](View3DSimpleModelComponentWithUrl& self, double) {
            // The angle builds up in `mSpinDir`, not in the root, so a direction set on the root
            // by other code is overwritten at the next frame. At 0.5 degrees a frame a full turn
            // takes 720 frames, 12 seconds at 60 frames per second.
            self.mSpinDir = ExtendMath::vector3_rotateByAngle(self.mSpinDir, kSpinStep);
            if (self.mSceneRoot) {
                self.mSceneRoot->setDirection(self.mSpinDir);
            }
        },
        this);
}

void View3DSimpleModelComponentWithUrl::stopSpin(int64_t& timerId) {
    mCtx.game().timer().killFrameTimer(timerId);
    // Zero means that no spin runs; the armour stages' `isSpinning` reads it so.
    timerId = 0;
}
