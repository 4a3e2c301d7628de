/*
 * Shows one pooled model on a small 3D stage inside a parent widget, with an optional reflection
 * panel, effects and a turn by finger. init() makes the widget, the shadow picture and the model
 * component and must run before active(), which builds the scene, subscribes to touches and to the
 * model's load event, and raises the quality. update() stores what to show and starts a load; the
 * load event then leads to the handler that hangs the model under the scene root, starts its
 * effect and plays its action. deactive() undoes an activation but keeps the widget and the model
 * component for the next one, while destroy() also gives the component back to the pool. The
 * activation counter ties a scene being built to the activation that asked for it.
 */
#include "game/common/view3D/View3DSimpleModelComponent.h"

#include <typeinfo>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/ClassName.h"
#include "core/common/ScriptError.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/Engine.h"
#include "engine/render/EndlessScene.h"
#include "engine/scene/ReflectionPlane.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/PooledModels.h"
#include "game/effect/EffectManager.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

namespace {
constexpr uint32_t kView3DSimpleModelComponentUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);
// Shared by playAction() and loadBorn(), so that a new load stops the very animation playAction()
// started.
constexpr int kView3DSimpleModelComponentBase = ActionConst::AnimationProprity::BASE;
} // namespace

// Stores the parameters and builds nothing. The parent may be null, which is why later methods
// test it before they attach, measure or subscribe.
View3DSimpleModelComponent::View3DSimpleModelComponent(AppContext& ctx, StageParams params)
    : mCtx(ctx), mParent(std::move(params.parent)), mScenePath(std::move(params.scene)),
      mShowReflectionPanel(params.showRP), mRPModelPath(std::move(params.rpModel)),
      mRPTexturePath(std::move(params.rpTexture)), mVPRenderPath(std::move(params.vpRender)), mCanTouch(params.touch),
      mNodeStr(std::move(params.node)), mAngleOffsetLimit(params.angleOffsetLitmit) {}

// Gives nothing back to the pool; destroy() does that and has to come first.
View3DSimpleModelComponent::~View3DSimpleModelComponent() = default;

// Teardown for a view that holds several pooled models. It has its own flag beside the one in
// destroy(), so repeated calls give the models back once.
void View3DSimpleModelComponent::destroyPooled(std::span<ModelComponent*> models) {
    if (mPooledReleased) {
        return;
    }
    mPooledReleased = true;
    // Must come before the models are given away, because deactivation still works on them. The
    // deactive() inside destroy() then finds the view inactive and returns.
    deactive();
    PooledModels::give(mCtx, models);
    // The qualified name runs this class's destroy() even where a derived class overrides it, so
    // an override that calls destroyPooled() does not call itself again.
    View3DSimpleModelComponent::destroy();
}

// Zooms the main camera by the ratio of screen width to design width: 1920 on a design of 1280
// gives 1.5. A design width of zero gives 1.0 in place of a division by zero. The scene must be
// built already, as mScene is used unchecked.
void View3DSimpleModelComponent::fitScreenWidth() {
    engine::Size screen = mCtx.game().getScreenSize();
    engine::Size design = mCtx.engine().uiSystem().getDesignSize();
    double zoom = design.width > 0 ? screen.width / design.width : 1.0;
    mScene->getMainCamera()->setZoom(zoom);
    if (mShowReflectionPanel && !mRPModelPath.empty() && !mRPTexturePath.empty()) {
        mSceneBg = View3DStage::addScreenReflectionPanel(*mScene, mRPModelPath, mRPTexturePath, zoom, screen.width,
                                                         screen.height);
    }
}

void View3DSimpleModelComponent::destroy() {
    if (mReleased) {
        return;
    }
    // Set before the work below, so that a destroy() reached again from within it returns at once.
    mReleased = true;
    // Has to run while mBorn is still held: deactive() removes the load listener from it and
    // deactivates it.
    deactive();
    // The pool owns the component: once it has gone at shutdown, so has the component. Given
    // back, so that owners making a stage per showing do not grow the pool without end.
    ModulesDefine* modules = mCtx.modulesOrNull();
    ObjectPool* pool = modules ? modules->find<ObjectPool>() : nullptr;
    if (pool && mBorn) {
        pool->freeObject(*mBorn);
    }
    mBorn = nullptr;
}

// Each step keeps what already exists, so a second call makes no second widget, picture or model.
void View3DSimpleModelComponent::init() {
    initView3D();
    initImageShadow();
    initModel();
}

void View3DSimpleModelComponent::initView3D() {
    // One widget serves all activations: deactive() takes the scene out of it but leaves the
    // widget in place for the next active().
    if (!mView3D) {
        mView3D = View3DStage::makeStageWidget(mCtx, mParent, mVPRenderPath, true);
    }
}

// Prefers a picture the parent already has under the shadow name; a child of another type fails
// the cast and counts as absent. The anchor (0.5, 1) is put at half the parent's width and its
// full height, so a parent of 400 by 300 puts it at (200, 300). A newly created picture gets its
// parent in active().
void View3DSimpleModelComponent::initImageShadow() {
    if (mImageShadow) {
        return;
    }
    if (mParent) {
        mImageShadow = std::dynamic_pointer_cast<engine::Picture>(mParent->getChildByName(kShadowImageName));
    }
    if (!mImageShadow) {
        mImageShadow = engine::Picture::create(kShadowImageName);
    }
    mImageShadow->setOrder(kShadowImageOrder);
    mImageShadow->setAnchorPoint({0.5, 1});
    if (mParent) {
        engine::Size p = mParent->getSize();
        mImageShadow->setPosition(p.width / 2, p.height);
    }
}

// The component is borrowed: the pool stays its owner, and destroy() hands it back.
void View3DSimpleModelComponent::initModel() {
    if (mBorn) {
        return;
    }
    mBorn = &mCtx.modules().get<ObjectPool>().getObject<ModelComponent>();
    mBorn->init(mCtx.engine().avatars());
}

View3DStage::SceneOptions View3DSimpleModelComponent::sceneOptions() const {
    return {.reflection = mShowReflectionPanel, .rpModel = mRPModelPath, .rpTexture = mRPTexturePath};
}

// A scene already present counts as success and is kept; only a missing one is built.
bool View3DSimpleModelComponent::initScene() {
    if (mScene) {
        return true;
    }
    return buildStageScene(sceneOptions());
}

bool View3DSimpleModelComponent::buildStageScene(const View3DStage::SceneOptions& options) {
    // Both values are captured before the build, so that the check handed to buildScene can tell
    // whether this object still exists and the same activation is running. The lifetime test
    // stands first because isCurrent() may not be called on a destroyed object.
    uint64_t activation = mActivation;
    LifetimeToken life = lifetimeToken();
    auto built = View3DStage::buildScene(mCtx, className(typeid(*this)), mScenePath, mNodeStr, *mView3D, options,
                                         [this, life, activation] { return !life.expired() && isCurrent(activation); });
    if (!built) {
        return false;
    }
    mScene = std::move(built->scene);
    mSceneRoot = std::move(built->root);
    mCamera = std::move(built->camera);
    // Points into the scene, so it must be cleared whenever mScene is released, as deactive()
    // does.
    mSceneEffect = &mScene->getPostEffects();
    mSceneBg = built->reflection
                   ? built->reflection->getComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName)
                   : nullptr;
    // The position and direction come from the first scene built and survive later activations,
    // while the bearing and camera values below are read afresh from each scene.
    if (!mNodeInitPos) {
        mNodeInitPos = mSceneRoot->getPosition();
    }
    if (!mNodeInitDir) {
        mNodeInitDir = mSceneRoot->getDirection();
    }
    mNodeInitRotate = mSceneRoot->getBearing();
    mCameraInitPos = mCamera->getWorldPosition();
    mCameraInitRot = mCamera->getWorldRotation();
    return true;
}

// Changes the settings of the live scene, so it has to be called after activation; before that
// there is nothing to change and the call is dropped.
void View3DSimpleModelComponent::makeSceneThrough() {
    if (!mIsActived || !mSceneEffect) {
        return;
    }
    mSceneEffect->hdr = false;
    mSceneEffect->bloom = false;
    mSceneEffect->glow = false;
    mSceneEffect->fxaa2 = false;
    mSceneEffect->fxaa3 = false;
}

void View3DSimpleModelComponent::active() {
    if (mIsActived) {
        return;
    }
    // Raised before the scene is built, since buildStageScene() takes this number as the mark of
    // its activation.
    ++mActivation;
    mOffsetAngle = 0;
    // Set ahead of initScene(), so an active() called during the build returns at once. A failed
    // build takes it back below.
    mIsActived = true;
    // A resource without the camera or the model root cannot be shown: no raise is owed then.
    if (!initScene()) {
        mIsActived = false;
        return;
    }
    // A widget already under this parent is not added a second time. Without a parent the stage is
    // activated but hung nowhere.
    if (mParent) {
        if (mView3D->getParent() != mParent.get()) {
            mParent->addChild(mView3D);
        }
        if (mImageShadow->getParent() != mParent.get()) {
            mParent->addChild(mImageShadow);
        }
    }
    initListener();
    mBorn->active();
    mBorn->setViewMask(kView3DSimpleModelComponentUIActor);
    // The load event is heard between here and deactive(), so update() has to follow active() for
    // the finished model to be hung and animated.
    mBorn->addEventListener<&View3DSimpleModelComponent::onBornLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    // Paired with the restore at the end of deactive(); it comes last so that the failed path
    // above leaves nothing to restore.
    View3DStage::sendQualityRaise(mCtx);
}

// The shared first half of an activation: scene and widget only. When it answers true, the caller
// still has to activate its models, subscribe to touches and send the quality raise that
// deactive() will match with a restore.
bool View3DSimpleModelComponent::beginActivation() {
    // A second activation would raise the quality twice against one restore.
    if (mIsActived) {
        return false;
    }
    ++mActivation;
    mIsActived = true;
    if (!initScene()) {
        mIsActived = false;
        return false;
    }
    if (mParent && mView3D->getParent() != mParent.get()) {
        mParent->addChild(mView3D);
    }
    return true;
}

void View3DSimpleModelComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    mOffsetAngle = 0;
    // Cleared first, so a deactive() reached from one of the steps below does not run them twice
    // or send a second restore.
    mIsActived = false;
    // Needs mSceneRoot to find the tweens, so it must precede the reset on the next line.
    stopTween();
    mSceneRoot.reset();
    View3DStage::releaseScene(mScene);
    mSceneEffect = nullptr;
    mCamera.reset();
    mSceneBg.reset();
    mAction.reset();
    mActionLoop = false;
    mBody = 0;
    mModelType.reset();
    mImageShadowURL.reset();
    mLastTouchPos.reset();
    mTouchBegin = false;
    mBorn->removeEventListener<&View3DSimpleModelComponent::onBornLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mBorn->deactive();
    removeListener();
    mView3D->setScene(nullptr, nullptr);
    mImageShadow->loadTexture("");
    mImageShadow->removeFromParent();
    killModelEffect();
    removeOnceEffect();
    // The last hook for a derived view before the quality goes back.
    beforeQualityRestore();
    View3DStage::sendQualityRestore(mCtx);
}

// Copies the request because the load ends later: the completion handler and the action choice
// read these members, not the caller's ModelUpdate. Each call overwrites the whole set, so a field
// left out of the new request does not keep its value from the old one.
void View3DSimpleModelComponent::storeUpdate(const ModelUpdate& param) {
    mModelType = param.modelType;
    mBody = param.body;
    mRightWeaponModelId = param.rightWeaponModelId;
    mLeftWeaponModelId = param.leftWeaponModelId;
    mCareer = param.career;
    mImageShadowURL = param.imageShadowURL;
    mIsPlayShowAction = param.isPlayShowAction;
    mSubNodeStr = param.subNodeStr;
    mEffectId = param.effectId;
    mEffectNodeType = param.effectNodeType;
    mEffectNode = param.effectNode;
}

void View3DSimpleModelComponent::update(const ModelUpdate& param) {
    mAction.reset();
    storeUpdate(param);
    loadBorn();
}

// The size is taken from the picture after its texture is set. The shadow stands in while the
// model loads; the completion handler hides it.
void View3DSimpleModelComponent::showImageShadow() {
    if (!ExtendString::notZeroId(mImageShadowURL)) {
        return;
    }
    mImageShadow->setVisible(true);
    mImageShadow->loadTexture(*mImageShadowURL);
    mImageShadow->sizeToImage();
}

void View3DSimpleModelComponent::hideImageShadow() {
    mImageShadow->setVisible(false);
    mImageShadow->loadTexture("");
}

void View3DSimpleModelComponent::loadBorn() {
    // A body without a record loads nothing: the component lets go of what it showed and
    // reports no load.
    auto vo = ModelManager::getBodyModelVo(mBody);
    std::string path = vo ? URLManager::getViewModelURL(vo->getViewRes()) : std::string();
    mBorn->stopAnimation(kView3DSimpleModelComponentBase);
    mBorn->load(path);
}

// Drops the record: what the handler needs was kept by storeUpdate().
void View3DSimpleModelComponent::onBornLoaded(const AnimationLoadRecord&) { onLoadBornCompleteHandler(); }

void View3DSimpleModelComponent::hangModel() {
    if (!mSceneRoot) {
        return;
    }
    // Without a sub node name the scene root itself carries the model, so a null node here means a
    // named search failed and the name may be read for the log.
    engine::Node::Ptr node = mSubNodeStr ? mSceneRoot->getChild(*mSubNodeStr, true) : mSceneRoot;
    if (!node) {
        log_error("没有名字为" + *mSubNodeStr + " 的node");
        return;
    }
    mBorn->addToParent(node);
}

// Chains the two actions: when the show action ends, the idle loop starts. The component is passed
// as the callback's owner, not captured by the lambda.
OwnerCallBack View3DSimpleModelComponent::idleAfterShow() {
    return OwnerCallBack([](View3DSimpleModelComponent& self) { self.playModelIdleActionLoop(); }, this);
}

// The model is hung before the effect starts, because an effect on the avatar takes its parent
// from the loaded model. An effect id that is unset, zero or negative starts none.
void View3DSimpleModelComponent::onLoadBornCompleteHandler() {
    hideImageShadow();
    hangModel();
    mBorn->setCastShadows(true);
    if (mEffectId && *mEffectId > 0) {
        showModelEffect();
    }
    if (mIsPlayShowAction) {
        playModelShowActionOnce(idleAfterShow());
    } else {
        playModelIdleActionLoop();
    }
}

// Stops the previous effect first, so at most one model effect is held; playOnceEffect() does the
// same with its own handle, and the two do not disturb each other.
void View3DSimpleModelComponent::showModelEffect() {
    killModelEffect();
    mModelEfftct = playEffect(mEffectId, mEffectNodeType, mEffectNode);
}

void View3DSimpleModelComponent::killModelEffect() {
    mModelEfftct.stop();
    mModelEfftct.reset();
}

void View3DSimpleModelComponent::playOnceEffect(std::optional<int64_t> effectId, std::optional<int> nodeType,
                                                std::optional<std::string> nodeName) {
    removeOnceEffect();
    mOnceEffect = playEffect(effectId, nodeType, std::move(nodeName));
}

// Chooses the parent node by type and requires one to be given. A scene effect hangs on the named
// node under the root, or on the root itself; an avatar effect hangs on the named attach point, or
// on the model's node. The caller keeps the returned handle and must stop it.
NormalEffectHandle View3DSimpleModelComponent::playEffect(std::optional<int64_t> effectId, std::optional<int> nodeType,
                                                          std::optional<std::string> nodeName) {
    GAME_ASSERT(nodeType.has_value(), "不传特效挂点的类型哦！");
    EffectManager& effects = mCtx.modules().get<EffectManager>();
    if (*nodeType == EffectNodeType::SceneNode) {
        engine::Node::Ptr parent = nodeName && mSceneRoot ? mSceneRoot->getChild(*nodeName, true) : mSceneRoot;
        NormalEffectHandle effect = effects.play(effectId.value_or(0), parent, false);
        effect.setInheritScale(true);
        // A scene effect takes the scale of its parent but not its rotation, unlike the avatar
        // effect below, which takes both.
        effect.setInheritRotation(false);
        return effect;
    }
    if (*nodeType == EffectNodeType::Avatar) {
        engine::Node::Ptr model = mBorn->getAvatar() ? mBorn->getAvatar()->getNode() : nullptr;
        engine::Node::Ptr parent = nodeName ? mBorn->getAttachNode(*nodeName) : model;
        NormalEffectHandle effect = effects.play(effectId.value_or(0), parent);
        effect.setCharacterNode(model);
        effect.setInheritScale(true);
        effect.setInheritRotation(true);
        return effect;
    }
    GAME_ASSERT(false, "传的特效挂点的类型不存在！");
    return {};
}

void View3DSimpleModelComponent::removeOnceEffect() {
    mOnceEffect.stop();
    mOnceEffect.reset();
}

// The body's record may give an action another name; without a record the name passes through
// unchanged.
std::string View3DSimpleModelComponent::mappedAction(const std::string& action) const {
    auto vo = ModelManager::getBodyModelVo(mBody);
    return vo ? std::string(vo->getMappingAction(action)) : action;
}

// The name and loop flag are remembered for the action last asked for; update() and deactive()
// clear the name.
void View3DSimpleModelComponent::playAction(const std::string& name, bool loop, OwnerCallBack callback) {
    mBorn->playAnimation(
        {.animation = name, .priority = kView3DSimpleModelComponentBase, .loop = loop, .sync = true, .callBack = std::move(callback)});
    mAction = name;
    mActionLoop = loop;
}

// The action depends on the model type, body, both weapons and career stored by storeUpdate(), so
// it must run after that call. The chosen name then goes through the body's mapping.
void View3DSimpleModelComponent::playModelIdleActionLoop() {
    playAction(mappedAction(ViewModelConst::getModelIdleAction(mModelType, ViewModelConst::QualityLevel::High, mBody,
                                                               mRightWeaponModelId, mLeftWeaponModelId, mCareer)),
               true, {});
}

void View3DSimpleModelComponent::playModelShowActionOnce(OwnerCallBack callback) {
    playAction(mappedAction(ViewModelConst::getModelShowAction(mModelType, ViewModelConst::QualityLevel::High, mBody,
                                                               mRightWeaponModelId, mLeftWeaponModelId, mCareer)),
               false, std::move(callback));
}

void View3DSimpleModelComponent::turnLeft() {
    if (mSceneRoot) {
        mSceneRoot->setDirection(getOffsetTurnDir(kTurnStep));
    }
}

void View3DSimpleModelComponent::turnRight() {
    if (mSceneRoot) {
        mSceneRoot->setDirection(getOffsetTurnDir(-kTurnStep));
    }
}

// Answers the root's direction turned by angle and, when a limit is set, also counts the turn in
// mOffsetAngle. It therefore changes state although it looks like a getter: call it once per turn
// and apply the result.
engine::Vector3 View3DSimpleModelComponent::getOffsetTurnDir(double angle) {
    engine::Vector3 dir = mSceneRoot ? mSceneRoot->getDirection() : engine::Vector3{0, 0, 1};
    double len = dir.length();
    // Brings the direction to length 1; a zero direction is left alone, as it cannot be divided by
    // its length.
    if (len > 0) {
        dir = dir * (1 / len);
    }
    engine::Vector3 result = ExtendMath::vector3_rotateByAngle(dir, angle);
    // With a limit of 30 and steps of 20, the first step leaves the offset at 20. The second makes
    // it 40, so the result becomes the initial direction turned by exactly 30 and the offset is
    // set to 30. A step back of -20 then gives 10 at once, because the excess was not kept. A
    // limit of zero or less means free turning.
    if (mAngleOffsetLimit > 0) {
        const double limit = mAngleOffsetLimit;
        engine::Vector3 initial = mNodeInitDir.value_or(dir);
        mOffsetAngle += angle;
        if (angle > 0 && mOffsetAngle > limit) {
            result = ExtendMath::vector3_rotateByAngle(initial, limit);
            mOffsetAngle = limit;
        } else if (angle <= 0 && mOffsetAngle < -limit) {
            result = ExtendMath::vector3_rotateByAngle(initial, -limit);
            mOffsetAngle = -limit;
        }
    }
    return result;
}

void View3DSimpleModelComponent::stopTween() {
    if (mSceneRoot) {
        TweenLite::killTweenOf(mSceneRoot);
    }
}

// With a tween the root goes to the bearing read from the current scene, with x and z rotation at
// 0; without one it takes the stored initial direction at once. Either way the offset returns to
// 0, so the turn limit counts from the initial pose again.
void View3DSimpleModelComponent::dirRevert(bool needTween) {
    if (mSceneRoot) {
        if (needTween) {
            TweenLite::to(mSceneRoot, kRevertSeconds,
                          TweenOptions{.rotationX = 0.0, .rotationY = mNodeInitRotate, .rotationZ = 0.0});
        } else if (mNodeInitDir) {
            mSceneRoot->setDirection(*mNodeInitDir);
        }
    }
    mOffsetAngle = 0;
}

void View3DSimpleModelComponent::setScale(double scale) {
    if (mSceneRoot) {
        mSceneRoot->setScale(engine::Vector3{scale, scale, scale});
    }
}

// The time matters only with a tween; otherwise the position is set at once.
void View3DSimpleModelComponent::setModelPosition(engine::Vector3 position, bool needTween, double time) {
    if (!mSceneRoot) {
        return;
    }
    if (needTween) {
        TweenLite::to(mSceneRoot, time, TweenOptions{.x = position.x, .y = position.y, .z = position.z});
    } else {
        mSceneRoot->setPosition(position);
    }
}

void View3DSimpleModelComponent::setCameraWorldTransform(engine::Vector3 position, engine::Vector3 rotation) {
    if (!mScene) {
        return;
    }
    const engine::Camera::Ptr& main = mScene->getMainCamera();
    main->setWorldPosition(position);
    main->setWorldRotation(rotation);
}

void View3DSimpleModelComponent::revertCameraWorldTransform() {
    setCameraWorldTransform(mCameraInitPos, mCameraInitRot);
}

// The target is worked out from where the root stands at the call. From x = 5 with distance 2 it
// heads for 3; called again on the way at x = 4, it heads for 2, not 1.
void View3DSimpleModelComponent::modelTweenLeft(double time, double distance) {
    if (mSceneRoot) {
        TweenLite::to(mSceneRoot, time, TweenOptions{.x = mSceneRoot->getPosition().x - distance});
    }
}

void View3DSimpleModelComponent::modelTweenRight(double time, double distance) {
    if (mSceneRoot) {
        TweenLite::to(mSceneRoot, time, TweenOptions{.x = mSceneRoot->getPosition().x + distance});
    }
}

void View3DSimpleModelComponent::modelMoveOffsetX(double distance) {
    if (mSceneRoot) {
        engine::Vector3 p = mSceneRoot->getPosition();
        mSceneRoot->setPosition({p.x + distance, p.y, p.z});
    }
}

void View3DSimpleModelComponent::modelMoveOffsetY(double distance) {
    if (mSceneRoot) {
        engine::Vector3 p = mSceneRoot->getPosition();
        mSceneRoot->setPosition({p.x, p.y + distance, p.z});
    }
}

void View3DSimpleModelComponent::onTouchBeganHandler(const engine::WidgetEvent& e) {
    // Only touch 0 may start a drag, so a second finger neither moves the last point nor raises
    // the event.
    if (e.touchId != 0) {
        return;
    }
    mLastTouchPos = e.point;
    mTouchBegin = true;
    dispatchEvent(LocalEvent::TOUCH_BEGIN, e);
}

void View3DSimpleModelComponent::onTouchEndHandler(const engine::WidgetEvent& e) {
    mTouchBegin = false;
    dispatchEvent(LocalEvent::TOUCH_END, e);
}

// Needs a begin from touch 0 first. The direction is judged against the previous move, not the
// start of the touch: x going 100, 140, 130 turns right once and then left once. An unchanged x
// turns nothing but still sends the event.
void View3DSimpleModelComponent::onTouchMoveHandler(const engine::WidgetEvent& e) {
    if (e.touchId != 0 || !mTouchBegin) {
        return;
    }
    // One whole step per move, however far the finger went.
    if (mLastTouchPos && e.point.x > mLastTouchPos->x) {
        turnRight();
    } else if (mLastTouchPos && e.point.x < mLastTouchPos->x) {
        turnLeft();
    }
    mLastTouchPos = e.point;
    dispatchEvent(LocalEvent::TOUCH_MOVE, e);
}

void View3DSimpleModelComponent::initListener() {
    if (!mParent || !mCanTouch) {
        return;
    }
    View3DStage::connectTouches(*mParent, mTouchConnections, this, &View3DSimpleModelComponent::onTouchBeganHandler,
                                &View3DSimpleModelComponent::onTouchEndHandler,
                                &View3DSimpleModelComponent::onTouchMoveHandler);
}

// A stage made without touch leaves the parent's subscriptions alone.
void View3DSimpleModelComponent::removeListener() {
    if (!mCanTouch) {
        return;
    }
    // Every subscription of the parent goes, the owner's own included; an owning view binds
    // its widgets again at its next activation.
    if (mParent) {
        mParent->disconnectAll();
    }
    // Assigning an empty connection drops the one held, so the array is ready for initListener()
    // at the next activation.
    for (engine::ScopedConnection& c : mTouchConnections) {
        c = engine::ScopedConnection();
    }
}

void View3DSimpleModelComponent::setIsBlurEnabled(bool on) {
    if (mSceneEffect) {
        mSceneEffect->blur = on;
    }
}

// A coordinate that is not given keeps its value: with the plane at (0, -1, 3), passing only y =
// -2 gives (0, -2, 3).
void View3DSimpleModelComponent::setReflectionPlanPos(std::optional<double> x, std::optional<double> y,
                                                      std::optional<double> z) {
    engine::Node::Ptr plane = mScene ? mScene->getRoot()->getChild(View3DStage::kReflectionPlane) : nullptr;
    if (!plane) {
        log_error("找不到反光板");
        return;
    }
    engine::Vector3 p = plane->getPosition();
    plane->setPosition({x.value_or(p.x), y.value_or(p.y), z.value_or(p.z)});
}

void View3DSimpleModelComponent::adaptView3DToSamllWindowHeight() {
    if (!mScene) {
        return;
    }
    mScene->getMainCamera()->setZoom(1.0);
    if (mParent) {
        mView3D->setScreenHeight(View3DStage::screenSizeOf(*mParent).height);
    }
}

// Fits both the widget and the camera to the parent's size on screen: 600 by 400 gives an aspect
// of 1.5. A height of zero skips the aspect and so the division. The sibling above sets the height
// alone and leaves the aspect as it is.
void View3DSimpleModelComponent::adaptView3DToSamllWindow() {
    if (!mScene) {
        return;
    }
    const engine::Camera::Ptr& main = mScene->getMainCamera();
    main->setZoom(1.0);
    if (mParent) {
        engine::Size s = View3DStage::screenSizeOf(*mParent);
        if (s.height > 0) {
            main->setAspect(s.width / s.height);
        }
        mView3D->setScreenWidth(s.width);
        mView3D->setScreenHeight(s.height);
    }
}

// Moves the root under a screen point while keeping its depth and height. The root's depth in view
// space picks the plane on which the screen point is turned back into a world point; only x and z
// are taken from it. If that point is (2, 5, 1) and the root's y is 0, the root goes to (2, 0, 1).
void View3DSimpleModelComponent::setModelPosAdaptToScreen(double screenX, double screenY) {
    engine::Camera::Ptr camera = mView3D->getCamera();
    if (!camera || !mSceneRoot) {
        return;
    }
    engine::Vector3 p = mSceneRoot->getWorldPosition();
    engine::Vector3 v = camera->worldToView(p);
    engine::Vector3 w = camera->screenToWorld({screenX, screenY}, v.z);
    mSceneRoot->setWorldPosition({w.x, p.y, w.z});
}
