/*
 * Shows one monster with a weapon in each hand, using three renderer parts taken at construction
 * and a scene that is built on activation and let go on deactivation. Control runs from active(),
 * which builds the scene and adds the listeners, to update(), which stores the ids and starts the
 * body load. The load-complete handler then attaches the body and starts the weapons, the idle
 * loop, the effect and the camera placement. active() has to come before update(), because without
 * a model root the body is not loaded. deactive() undoes active() and zeroes the ids, so a new
 * activation needs a new update().
 */
#include "game/common/view3D/View3DMonsterModelComponent.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "engine/scene/Effect.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/model/ViewModelConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

// `param` is moved into mParam before the body runs, so the body reads only mParam.
View3DMonsterModelComponent::View3DMonsterModelComponent(AppContext& ctx, Param param)
    : mCtx(ctx), mParam(std::move(param)) {
    mView3D = View3DStage::makeStageWidget(mCtx, mParam.parent, mParam.vpRender, true);
    const View3DStage::BossParts parts = View3DStage::takeBossParts(mCtx);
    mBorn = parts.born;
    mLeftWeaponModel = parts.left;
    mRightWeaponModel = parts.right;
}

// deactive() comes first so that the listeners are off the parts before the parts go back; after
// an earlier deactive() it returns at once.
View3DMonsterModelComponent::~View3DMonsterModelComponent() {
    deactive();
    View3DStage::freeBossParts(mCtx, {mBorn, mLeftWeaponModel, mRightWeaponModel});
}

void View3DMonsterModelComponent::setVisible(bool enable) { mView3D->setVisible(enable); }

bool View3DMonsterModelComponent::initScene() {
    // The token is tested before mIsActived in the callback: once this object is gone, the member
    // must not be read through `this`.
    LifetimeToken life = lifetimeToken();
    auto built = View3DStage::buildShowcaseScene(mCtx, kClassName, mParam.scene, *mView3D,
                                                 [this, life] { return !life.expired() && mIsActived; });
    if (!built) {
        return false;
    }
    mScene = std::move(built->scene);
    mModelRoot = std::move(built->root);
    mCamera = std::move(built->camera);
    // The panel needs the flag and both paths; with either path empty the scene is shown without
    // it. It takes the zoom the scene was built with.
    if (mParam.showRP && !mParam.rpModel.empty() && !mParam.rpTexture.empty()) {
        View3DStage::addReflectionPanel(*mScene, mParam.rpModel, mParam.rpTexture, built->zoom);
    }
    return true;
}

void View3DMonsterModelComponent::active() {
    const bool wasActive = mIsActived;
    // The flag is set before initScene() because the callback given to the scene build reads it. A
    // failed build puts the former value back, and nothing has been subscribed by then.
    mIsActived = true;
    if (!mScene && !initScene()) {
        mIsActived = wasActive;
        return;
    }
    // Touches are connected only on the way in from inactive, and only with a parent to listen on;
    // a second call keeps the connections it has.
    if (!wasActive && mParam.touch && mParam.parent) {
        View3DStage::connectTouches(*mParam.parent, mTouchConnections, this,
                                    &View3DMonsterModelComponent::onHandleTouchBegan,
                                    &View3DMonsterModelComponent::onHandleTouchEnded,
                                    &View3DMonsterModelComponent::onHandleTouchMoved);
    }
    View3DStage::showScene(mView3D, *mScene, mParam.parent);
    View3DStage::activateBossParts({mBorn, mLeftWeaponModel, mRightWeaponModel});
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
    // This return pairs each quality restore with one raise: a second call, or the destructor
    // after an explicit call, sends nothing.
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
    mBorn->removeEventListener<&View3DMonsterModelComponent::onLoadBornCompleteHandler>(Event::ANIMATION_LOAD_COMPLETE,
                                                                                        this);
    // The effect is stopped while the scene it may have been placed in is still held.
    mEffect.stop();
    mEffect.reset();
    View3DStage::deactivateBossParts({mBorn, mLeftWeaponModel, mRightWeaponModel});
    // With the root gone, turning, scaling, placing and loading do nothing until the next
    // active().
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

// Only the body load starts here; the weapons and the effect wait for the load handler, which
// reads the ids stored now. An explicit effect wins, even 0. Without one, a record with UI effect
// 5 gives 5, while 0, a negative value or no record gives 0. The action is forgotten until the
// handler starts the idle loop.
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

// Unloads the three parts and zeroes their ids but leaves the scene, the listeners and the touches
// in place, so a later update() can fill the stage without another active().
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
    // The record is required: the lines below read it without a further check. A missing URL, in
    // contrast, becomes an empty path.
    GAME_ASSERT(vo.has_value(), "无法找到模型配置：" + std::to_string(mBody));
    const std::string path = URLManager::getModelURL(vo->getRes()).value_or("");
    log_warn(">>>>>>>>>>>界面模型 加载  ", mBody, " ", path);
    // The record check and the log also run on an inactive stage; only the load itself needs the
    // model root.
    if (!mModelRoot) {
        return;
    }
    mBorn->load(path, false);
}

// Runs after every completed body load, so a second update() passes through all the steps again.
// The idle action is chosen from the stored ids, not from the weapon models, and so does not wait
// for them.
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
        const std::string path = View3DStage::bossWeaponPath(isRight ? mRightWeapon : mLeftWeapon);
        if (!path.empty()) {
            log_info(isRight ? ">>>>>>>>>>界面模型--右手武器:" : ">>>>>>>>>>界面模型--左手武器:", path);
        }
        // Called for an empty path too, so that a hand whose weapon is gone from the new ids is
        // also told.
        getWeapon(isRight).updateModel(path);
    }
}

void View3DMonsterModelComponent::onLeftWeaponLayoutHandler() {
    log_debug(">>>>>>>>>>>>>>>View3DMonsterModelComponent.onLeftWeaponLayoutHandler  左手武器加载完成了");
}

void View3DMonsterModelComponent::onRightWeaponLayoutHandler() {
    log_debug(">>>>>>>>>>>>>>>View3DMonsterModelComponent.onRightWeaponLayoutHandler  右手武器加载完成了");
}

void View3DMonsterModelComponent::playModelIdleActionLoop() {
    mAction =
        View3DStage::playBossAction(*mBorn, mBody,
                                    ViewModelConst::getMonsterModelIdleAction(mBody, mRightWeapon, mLeftWeapon), true);
    log_warn(">>>>>>>>>>>循环播放模型休闲动作");
    mActionLoop = true;
}

// `callback` goes to the player together with the action. mActionLoop stays false until
// playModelIdleActionLoop() is called again.
void View3DMonsterModelComponent::playModelShowActionOnce(OwnerCallBack callback) {
    mAction = View3DStage::playBossAction(*mBorn, mBody,
                                          ViewModelConst::getMonsterModelShowAction(mBody, mRightWeapon, mLeftWeapon),
                                          false, std::move(callback));
    log_warn(">>>>>>>>>>>播放一次模型展示动作");
    mActionLoop = false;
}

void View3DMonsterModelComponent::playBodyEffect() {
    // The old effect ends before the id is tested, so changing from a monster with effect 7 to one
    // with 0 also removes effect 7.
    mEffect.stop();
    mEffect.reset();
    if (mEffectId == 0) {
        return;
    }
    log_warn(">>>>>>>>播放BOSS模型特效", mEffectId);
    mEffect = View3DStage::playBossEffect(mCtx, mEffectId, mEffectNodeName.has_value(), *mBorn, mScene.get());
    if (auto effect = mEffect.getEffect(); effect && !mEffectNodeName) {
        const engine::Vector3 at = effect->getPosition();
        log_warn(">>>>>>>>>>>>>>>>创建BOSS模型特效", at.x, at.z);
    }
}

// Does nothing without a scene. The camera type is logged only when the placement reports true, as
// 0 if the body has no record.
void View3DMonsterModelComponent::adjustLayout() {
    if (mScene && View3DStage::placeBossCamera(*mScene, mCamera.get(), mBody)) {
        auto vo = ModelManager::getBodyModelVo(mBody);
        log_error(">>>>>>>>>>>>>>>>BOSS模型调整摄像机 " + std::to_string(mBody) + "  " +
                  std::to_string(vo ? vo->getUICameraType() : 0));
    }
}

// Turns from the present direction, so steps add up: three left turns and one right are 9 - 3 = 6
// degrees. Without a model root the call has no effect.
void View3DMonsterModelComponent::turn(double degrees) {
    if (mModelRoot) {
        mModelRoot->setDirection(ExtendMath::vector3_rotateByAngle(mModelRoot->getDirection(), degrees));
    }
}

void View3DMonsterModelComponent::turnLeft() { turn(kTurnStep); }

void View3DMonsterModelComponent::turnRight() { turn(-kTurnStep); }

// Sets a fixed facing instead of undoing steps, so the result is the same however far the model
// was turned.
void View3DMonsterModelComponent::dirRevert() {
    if (mModelRoot) {
        mModelRoot->setDirection({0, 0, 1});
    }
}

// The scale lives on the model root, not in a member: a call made before active() is not kept for
// later.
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
    // Only the first finger starts a drag; another one must not replace the stored point.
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
    // Compares with the previous move, not with the start of the drag. From x 100 to 140 and then
    // 130 the model turns by -3 and then +3 degrees, ending where it began; an equal x turns
    // nothing.
    if (e.point.x > lastTouchPos.x) {
        turnRight();
    } else if (e.point.x < lastTouchPos.x) {
        turnLeft();
    }
    lastTouchPos = e.point;
}
