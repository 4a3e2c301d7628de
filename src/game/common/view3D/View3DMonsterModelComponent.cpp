#include "game/common/view3D/View3DMonsterModelComponent.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "engine/Engine.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Light.h"
#include "engine/ui/WidgetEvent.h"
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
constexpr const char* kVertexLightMarker = "vertex";
constexpr uint32_t kUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);
constexpr int kBase = ActionConst::AnimationProprity::BASE;
} // namespace

View3DMonsterModelComponent::View3DMonsterModelComponent(AppContext& ctx, Param param)
    : mCtx(ctx), mParam(std::move(param)) {
    mView3D = View3DStage::makeStageWidget(mCtx, mParam.parent, mParam.vpRender, true);
    ObjectPool& pool = mCtx.modules().get<ObjectPool>();
    engine::AvatarSystem& avatars = mCtx.engine().avatars();
    mBorn = &pool.getObject<ModelComponent>();
    mLeftWeaponModel = &pool.getObject<AttachPartModelComponent>();
    mRightWeaponModel = &pool.getObject<AttachPartModelComponent>();
    mBorn->init(avatars);
    mLeftWeaponModel->init(avatars);
    mRightWeaponModel->init(avatars);
}

View3DMonsterModelComponent::~View3DMonsterModelComponent() {
    deactive();
    // The pool owns the parts: once it has gone at shutdown, so have they.
    ModulesDefine* modules = mCtx.modulesOrNull();
    if (ObjectPool* pool = modules ? modules->find<ObjectPool>() : nullptr) {
        pool->freeObject(*mRightWeaponModel);
        pool->freeObject(*mLeftWeaponModel);
        pool->freeObject(*mBorn);
    }
}

void View3DMonsterModelComponent::setVisible(bool enable) { mView3D->setVisible(enable); }

bool View3DMonsterModelComponent::initScene() {
    engine::StageScene::Ptr scene = View3DStage::createScene(mCtx, kClassName);
    if (!View3DStage::loadScene(*scene, mParam.scene)) {
        View3DStage::releaseScene(scene);
        return false;
    }
    mScene = std::move(scene);
    View3DStage::setLightsAndFog(*mScene, false);
    View3DStage::applyPostEffects(*mScene, *mView3D);
    mModelRoot = mScene->findNode(kRootNode);
    for (const engine::Node::Ptr& n : mScene->findNodesWith(engine::Light::kComponentName)) {
        auto light = n->getComponent<engine::Light>(engine::Light::kComponentName);
        if (light->directional && n->getName().find(kVertexLightMarker) != std::string::npos) {
            light->perVertex = true;
        }
    }
    if (mModelRoot) {
        LifetimeToken life = lifetimeToken();
        View3DStage::watchSectors(mCtx, mModelRoot, [this, life] { return !life.expired() && mIsActived; });
    } else {
        // Nothing is hung then: `update` loads nothing without a root.
        log_error("View3DMonsterModelComponent 的模型节点为空拉！！");
    }
    mCamera = std::dynamic_pointer_cast<engine::Camera>(mScene->findNode(View3DStage::kCameraNode));
    if (mCamera) {
        View3DStage::copyCamera(*mScene, *mCamera);
        if (engine::Node::Ptr back = mCamera->getChild(kBackPanel, true)) {
            back->setAdopter(mScene->getMainCamera());
        }
    } else {
        log_error("界面3D场景缺少节点：", mParam.scene, View3DStage::kCameraNode);
    }
    const double zoom = View3DStage::applyAspectZoom(mCtx, *mScene->getMainCamera());
    if (mParam.showRP && !mParam.rpModel.empty() && !mParam.rpTexture.empty()) {
        View3DStage::addReflectionPanel(*mScene, mParam.rpModel, mParam.rpTexture, zoom);
    }
    return true;
}

void View3DMonsterModelComponent::active() {
    const bool wasActive = mIsActived;
    mIsActived = true;
    if (!mScene && !initScene()) {
        mIsActived = wasActive;
        return;
    }
    if (!wasActive && mParam.touch && mParam.parent) {
        View3DStage::connectTouches(*mParam.parent, mTouchConnections, this,
                                    &View3DMonsterModelComponent::onHandleTouchBegan,
                                    &View3DMonsterModelComponent::onHandleTouchEnded,
                                    &View3DMonsterModelComponent::onHandleTouchMoved);
    }
    mView3D->setScene(mScene->getScene(), mScene->getMainCamera());
    if (mParam.parent && mView3D->getParent() != mParam.parent.get()) {
        mParam.parent->addChild(mView3D);
    }
    mBorn->active();
    mBorn->setViewMask(kUIActor);
    mBorn->setCastShadows(true);
    mLeftWeaponModel->active(*mBorn, std::string(ViewModelConst::getWeaponHangNodeName(false)));
    mLeftWeaponModel->setViewMask(kUIActor);
    mRightWeaponModel->active(*mBorn, std::string(ViewModelConst::getWeaponHangNodeName(true)));
    mRightWeaponModel->setViewMask(kUIActor);
    mLeftWeaponModel->addEventListener<&View3DMonsterModelComponent::onLeftWeaponLayoutHandler>(
        AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT, this);
    mRightWeaponModel->addEventListener<&View3DMonsterModelComponent::onRightWeaponLayoutHandler>(
        AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT, this);
    mBorn->addEventListener<&View3DMonsterModelComponent::onLoadBornCompleteHandler>(Event::ANIMATION_LOAD_COMPLETE,
                                                                                      this);
    // One raise per stay on stage: the listener counts holders, and one close follows.
    if (!wasActive) {
        View3DStage::sendQualityRaise(mCtx);
    }
}

void View3DMonsterModelComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    mIsActived = false;
    // Only the stage's own touch handlers: the parent is the owner's widget.
    for (engine::ScopedConnection& c : mTouchConnections) {
        c = {};
    }
    bTouchBegin = false;
    mLeftWeaponModel->removeEventListener<&View3DMonsterModelComponent::onLeftWeaponLayoutHandler>(
        AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT, this);
    mRightWeaponModel->removeEventListener<&View3DMonsterModelComponent::onRightWeaponLayoutHandler>(
        AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT, this);
    mBorn->removeEventListener<&View3DMonsterModelComponent::onLoadBornCompleteHandler>(
        Event::ANIMATION_LOAD_COMPLETE, this);
    mEffect.stop();
    mEffect.reset();
    mBorn->deactive();
    mLeftWeaponModel->deactive();
    mRightWeaponModel->deactive();
    mModelRoot.reset();
    mCamera.reset();
    View3DStage::releaseScene(mScene);
    mView3D->setScene(nullptr, nullptr);
    mEffectId = 0;
    mBody = 0;
    mLeftWeapon = 0;
    mRightWeapon = 0;
    View3DStage::sendQualityRestore(mCtx);
}

void View3DMonsterModelComponent::update(const Model& model) {
    mBody = model.body.value_or(1);
    mLeftWeapon = model.leftWeapon;
    mRightWeapon = model.rightWeapon;
    if (model.effect) {
        mEffectId = *model.effect;
    } else {
        auto vo = ModelManager::getBodyModelVo(mBody);
        mEffectId = vo && vo->getUIEffect() > 0 ? vo->getUIEffect() : 0;
    }
    mEffectNodeName = model.effectNode;
    mAction.reset();
    loadBorn();
}

void View3DMonsterModelComponent::clean() {
    mBody = 0;
    mLeftWeapon = 0;
    mRightWeapon = 0;
    mAction.reset();
    mBorn->unload();
    mLeftWeaponModel->unload();
    mRightWeaponModel->unload();
}

void View3DMonsterModelComponent::loadBorn() {
    auto vo = ModelManager::getBodyModelVo(mBody);
    GAME_ASSERT(vo.has_value(), "无法找到模型配置：" + std::to_string(mBody));
    const std::string path = URLManager::getModelURL(vo->getRes()).value_or("");
    log_warn(">>>>>>>>>>>界面模型 加载  ", mBody, " ", path);
    if (!mModelRoot) {
        return;
    }
    mBorn->load(path, false);
}

void View3DMonsterModelComponent::onLoadBornCompleteHandler(const AnimationLoadRecord&) {
    log_warn(">>>>>>>>>>>界面模型 主骨骼加载完成");
    if (mModelRoot) {
        mBorn->addToParent(mModelRoot);
    }
    updateModel();
    playModelIdleActionLoop();
    playBodyEffect();
    adjustLayout();
}

void View3DMonsterModelComponent::updateModel() {
    if (mIsActived) {
        updateWeapon();
    }
}

void View3DMonsterModelComponent::updateWeapon() {
    for (bool isRight : {true, false}) {
        const int64_t id = isRight ? mRightWeapon : mLeftWeapon;
        auto vo = ModelManager::getWeaponModelVo(id);
        const std::string path = vo ? URLManager::getViewModelURL(vo->getRes()) : std::string();
        if (!path.empty()) {
            log_info(isRight ? ">>>>>>>>>>界面模型--右手武器:" : ">>>>>>>>>>界面模型--左手武器:", path);
        }
        getWeapon(isRight).updateModel(path);
    }
}

void View3DMonsterModelComponent::onLeftWeaponLayoutHandler() {
    log_debug(">>>>>>>>>>>>>>>View3DMonsterModelComponent.onLeftWeaponLayoutHandler  左手武器加载完成了");
}

void View3DMonsterModelComponent::onRightWeaponLayoutHandler() {
    log_debug(">>>>>>>>>>>>>>>View3DMonsterModelComponent.onRightWeaponLayoutHandler  右手武器加载完成了");
}

std::string View3DMonsterModelComponent::mappedAction(const std::string& action) const {
    auto vo = ModelManager::getBodyModelVo(mBody);
    GAME_ASSERT(vo.has_value(), "无法找到模型配置：" + std::to_string(mBody));
    return std::string(vo->getMappingAction(action));
}

void View3DMonsterModelComponent::playModelIdleActionLoop() {
    std::string name = mappedAction(ViewModelConst::getMonsterModelIdleAction(mBody, mRightWeapon, mLeftWeapon));
    mBorn->playAnimation({.animation = name, .priority = kBase, .loop = true, .sync = true, .callBack = {}});
    log_warn(">>>>>>>>>>>循环播放模型休闲动作");
    mAction = name;
    mActionLoop = true;
}

void View3DMonsterModelComponent::playModelShowActionOnce(OwnerCallBack callback) {
    std::string name = mappedAction(ViewModelConst::getMonsterModelShowAction(mBody, mRightWeapon, mLeftWeapon));
    mBorn->playAnimation(
        {.animation = name, .priority = kBase, .loop = false, .sync = true, .callBack = std::move(callback)});
    log_warn(">>>>>>>>>>>播放一次模型展示动作");
    mAction = name;
    mActionLoop = false;
}

void View3DMonsterModelComponent::playBodyEffect() {
    mEffect.stop();
    mEffect.reset();
    if (mEffectId == 0) {
        return;
    }
    log_warn(">>>>>>>>播放BOSS模型特效", mEffectId);
    EffectManager& effects = mCtx.modules().get<EffectManager>();
    if (mEffectNodeName) {
        if (engine::Node::Ptr at = mBorn->getAttachNode(kEffectNode)) {
            mEffect = effects.play(mEffectId, at);
        }
        return;
    }
    if (!mScene) {
        return;
    }
    mEffect = effects.play(mEffectId, mScene->getRoot());
    mEffect.setCharacterNode(mBorn->getAvatar() ? mBorn->getAvatar()->getNode() : nullptr);
    if (auto effect = mEffect.getEffect()) {
        const engine::Vector3 at = effect->getPosition();
        log_warn(">>>>>>>>>>>>>>>>创建BOSS模型特效", at.x, " ", at.z);
    }
}

void View3DMonsterModelComponent::adjustLayout() {
    if (!mScene) {
        return;
    }
    auto vo = ModelManager::getBodyModelVo(mBody);
    const int64_t type = vo ? vo->getUICameraType() : 0;
    engine::Node::Ptr preset = mScene->findNode("CameraNode" + std::to_string(type));
    if (!preset) {
        log_error("怪物展示模型使用了错误的摄像机类型 怪物模型id为:" + std::to_string(mBody) + "  摄像机类型为：" +
                  std::to_string(type));
        return;
    }
    log_error(">>>>>>>>>>>>>>>>BOSS模型调整摄像机 " + std::to_string(mBody) + "  " + std::to_string(type));
    const engine::Camera::Ptr& main = mScene->getMainCamera();
    main->setWorldPosition(preset->getWorldPosition());
    main->setWorldRotation(preset->getWorldRotation());
    if (mCamera) {
        main->setNearClip(mCamera->getNearClip());
        main->setFarClip(mCamera->getFarClip());
    }
}

void View3DMonsterModelComponent::turn(double degrees) {
    if (mModelRoot) {
        mModelRoot->setDirection(ExtendMath::vector3_rotateByAngle(mModelRoot->getDirection(), degrees));
    }
}

void View3DMonsterModelComponent::turnLeft() { turn(kTurnStep); }

void View3DMonsterModelComponent::turnRight() { turn(-kTurnStep); }

void View3DMonsterModelComponent::dirRevert() {
    if (mModelRoot) {
        mModelRoot->setDirection({0, 0, 1});
    }
}

void View3DMonsterModelComponent::setScale(double scale) {
    if (mModelRoot) {
        mModelRoot->setScale(scale);
    }
}

void View3DMonsterModelComponent::setModelPosition(engine::Vector3 position) {
    if (mModelRoot) {
        mModelRoot->setPosition(position);
    }
}

void View3DMonsterModelComponent::onHandleTouchBegan(const engine::WidgetEvent& e) {
    if (e.touchId != 0) {
        return;
    }
    lastTouchPos = e.point;
    bTouchBegin = true;
}

void View3DMonsterModelComponent::onHandleTouchEnded(const engine::WidgetEvent&) { bTouchBegin = false; }

// One step per move, whatever the distance.
void View3DMonsterModelComponent::onHandleTouchMoved(const engine::WidgetEvent& e) {
    if (e.touchId != 0 || !bTouchBegin) {
        return;
    }
    if (e.point.x > lastTouchPos.x) {
        turnRight();
    } else if (e.point.x < lastTouchPos.x) {
        turnLeft();
    }
    lastTouchPos = e.point;
}
