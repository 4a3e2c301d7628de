#include "game/common/view3D/View3DSouldCardBossModelComponent.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "engine/Engine.h"
#include "engine/scene/Light.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/effect/EffectManager.h"
#include "game/model/ViewModelConst.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

namespace {
constexpr const char* kClassName = "View3DSouldCardBossModelComponent";
constexpr const char* kVertexLightMarker = "vertex";
constexpr uint32_t kUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);
constexpr int kBase = ActionConst::AnimationProprity::BASE;
} // namespace

View3DSouldCardBossModelComponent::View3DSouldCardBossModelComponent(AppContext& ctx, Param param)
    : mCtx(ctx), mParent(std::move(param.parent)), mScenePath(std::move(param.scene)),
      mVPRenderPath(std::move(param.vpRender)) {
    mView3D = View3DStage::makeStageWidget(mCtx, mParent, mVPRenderPath, true);
    ObjectPool& pool = mCtx.modules().get<ObjectPool>();
    engine::AvatarSystem& avatars = mCtx.engine().avatars();
    mBorn = &pool.getObject<ModelComponent>();
    mLeftWeapon = &pool.getObject<AttachPartModelComponent>();
    mRightWeapon = &pool.getObject<AttachPartModelComponent>();
    mBorn->init(avatars);
    mLeftWeapon->init(avatars);
    mRightWeapon->init(avatars);
}

View3DSouldCardBossModelComponent::~View3DSouldCardBossModelComponent() {
    deactive();
    // The pool owns the parts: once it has gone at shutdown, so have they.
    ModulesDefine* modules = mCtx.modulesOrNull();
    if (ObjectPool* pool = modules ? modules->find<ObjectPool>() : nullptr) {
        pool->freeObject(*mRightWeapon);
        pool->freeObject(*mLeftWeapon);
        pool->freeObject(*mBorn);
    }
}

void View3DSouldCardBossModelComponent::setVisible(bool enable) { mView3D->setVisible(enable); }

bool View3DSouldCardBossModelComponent::initScene() {
    engine::StageScene::Ptr scene = View3DStage::createScene(mCtx, kClassName);
    if (!View3DStage::loadScene(*scene, mScenePath)) {
        View3DStage::releaseScene(scene);
        return false;
    }
    mScene = std::move(scene);
    View3DStage::setLightsAndFog(*mScene, false);
    View3DStage::applyPostEffects(*mScene, *mView3D);
    mSceneRoot = mScene->findNode(kRootNode);
    if (!mSceneRoot) {
        // Nothing is hung then: `update` loads nothing without a root.
        log_error("View3DMonsterModelComponent 的模型节点为空拉！！");
    }
    for (const engine::Node::Ptr& n : mScene->findNodesWith(engine::Light::kComponentName)) {
        auto light = n->getComponent<engine::Light>(engine::Light::kComponentName);
        if (light->directional && n->getName().find(kVertexLightMarker) != std::string::npos) {
            light->perVertex = true;
        }
    }
    if (mSceneRoot) {
        LifetimeToken life = lifetimeToken();
        View3DStage::watchSectors(mCtx, mSceneRoot, [this, life] { return !life.expired() && mIsActived; });
    }
    mCamera = std::dynamic_pointer_cast<engine::Camera>(mScene->findNode(View3DStage::kCameraNode));
    if (mCamera) {
        View3DStage::copyCamera(*mScene, *mCamera);
        if (engine::Node::Ptr back = mCamera->getChild(kBackPanel, true)) {
            back->setAdopter(mScene->getMainCamera());
        }
    } else {
        log_error("界面3D场景缺少节点：", mScenePath, View3DStage::kCameraNode);
    }
    View3DStage::applyAspectZoom(mCtx, *mScene->getMainCamera());
    return true;
}

void View3DSouldCardBossModelComponent::active() {
    if (mIsActived) {
        return;
    }
    mIsActived = true;
    if (!mScene && !initScene()) {
        mIsActived = false;
        return;
    }
    mView3D->setScene(mScene->getScene(), mScene->getMainCamera());
    if (mParent && mView3D->getParent() != mParent.get()) {
        mParent->addChild(mView3D);
    }
    mBorn->active();
    mBorn->setViewMask(kUIActor);
    mBorn->setCastShadows(true);
    mLeftWeapon->active(*mBorn, std::string(ViewModelConst::getWeaponHangNodeName(false)));
    mLeftWeapon->setViewMask(kUIActor);
    mRightWeapon->active(*mBorn, std::string(ViewModelConst::getWeaponHangNodeName(true)));
    mRightWeapon->setViewMask(kUIActor);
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
    mBodyEffect.stop();
    mBodyEffect.reset();
    mBorn->deactive();
    mLeftWeapon->deactive();
    mRightWeapon->deactive();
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
    mBody = boss.body.value_or(1);
    mLeftWeaponId = boss.leftWeapon;
    mRightWeaponId = boss.rightWeapon;
    if (boss.effect) {
        mEffectId = *boss.effect;
    } else {
        auto vo = ModelManager::getBodyModelVo(mBody);
        mEffectId = vo && vo->getUIEffect() > 0 ? vo->getUIEffect() : 0;
    }
    mHasEffectNode = boss.effectNode.has_value();
    mAction.reset();
    loadBorn();
}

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
    GAME_ASSERT(vo.has_value(), "无法找到模型配置：" + std::to_string(mBody));
    if (!mSceneRoot) {
        return;
    }
    mBorn->load(URLManager::getModelURL(vo->getRes()).value_or(""), false);
}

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
    mBodyEffect.stop();
    mBodyEffect.reset();
    if (mEffectId == 0) {
        return;
    }
    EffectManager& effects = mCtx.modules().get<EffectManager>();
    if (mHasEffectNode) {
        if (engine::Node::Ptr at = mBorn->getAttachNode(kEffectNode)) {
            mBodyEffect = effects.play(mEffectId, at);
        }
        return;
    }
    if (!mScene) {
        return;
    }
    mBodyEffect = effects.play(mEffectId, mScene->getRoot());
    mBodyEffect.setCharacterNode(mBorn->getAvatar() ? mBorn->getAvatar()->getNode() : nullptr);
}

std::string View3DSouldCardBossModelComponent::mappedAction(const std::string& action) const {
    auto vo = ModelManager::getBodyModelVo(mBody);
    GAME_ASSERT(vo.has_value(), "无法找到模型配置：" + std::to_string(mBody));
    return std::string(vo->getMappingAction(action));
}

void View3DSouldCardBossModelComponent::playModelIdleActionLoop() {
    std::string name = mappedAction(ViewModelConst::getMonsterModelIdleAction(mBody, mRightWeaponId, mLeftWeaponId));
    mBorn->playAnimation({.animation = name, .priority = kBase, .loop = true, .sync = true, .callBack = {}});
    mAction = name;
    mActionLoop = true;
}

void View3DSouldCardBossModelComponent::playModelShowActionOnce(OwnerCallBack callback) {
    std::string name = mappedAction(ViewModelConst::getMonsterModelShowAction(mBody, mRightWeaponId, mLeftWeaponId));
    mBorn->playAnimation(
        {.animation = name, .priority = kBase, .loop = false, .sync = true, .callBack = std::move(callback)});
    mAction = name;
    mActionLoop = false;
}

void View3DSouldCardBossModelComponent::turn(double degrees) {
    if (mSceneRoot) {
        mSceneRoot->setDirection(ExtendMath::vector3_rotateByAngle(mSceneRoot->getDirection(), degrees));
    }
}

void View3DSouldCardBossModelComponent::turnLeft() { turn(kTurnStep); }

void View3DSouldCardBossModelComponent::turnRight() { turn(-kTurnStep); }

void View3DSouldCardBossModelComponent::dirRevert() {
    if (mSceneRoot) {
        mSceneRoot->setDirection({0, 0, 1});
    }
}

void View3DSouldCardBossModelComponent::updateModel() {
    if (mIsActived) {
        updateWeapon();
    }
}

void View3DSouldCardBossModelComponent::adjustLayout() {
    if (!mScene) {
        return;
    }
    auto vo = ModelManager::getBodyModelVo(mBody);
    int64_t type = vo ? vo->getUICameraType() : 0;
    engine::Node::Ptr preset = mScene->findNode("CameraNode" + std::to_string(type));
    if (!preset) {
        log_error("怪物展示模型使用了错误的摄像机类型 怪物模型id为:" + std::to_string(mBody) + "  摄像机类型为：" +
                  std::to_string(type));
        return;
    }
    const engine::Camera::Ptr& main = mScene->getMainCamera();
    main->setWorldPosition(preset->getWorldPosition());
    main->setWorldRotation(preset->getWorldRotation());
    if (mCamera) {
        main->setNearClip(mCamera->getNearClip());
        main->setFarClip(mCamera->getFarClip());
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
        int64_t id = isRight ? mRightWeaponId : mLeftWeaponId;
        auto vo = ModelManager::getWeaponModelVo(id);
        getWeapon(isRight).updateModel(vo ? URLManager::getViewModelURL(vo->getRes()) : std::string());
    }
}

void View3DSouldCardBossModelComponent::onWeaponLayout() { log_debug("View3DSouldCardBossModelComponent 武器挂好了"); }
