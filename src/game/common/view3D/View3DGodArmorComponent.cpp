/*
 * Dresses one skeleton model with a skin and eight pieces in a 3D stage, turns it under a drag and
 * brings single pieces into a close-up. setUp must come first, then active, which builds the scene
 * and subscribes, then update, whose load starts a chain: born loaded, parts requested, idle
 * played, touch shapes added as the pieces finish. mIsMoveAll and mCanMove decide between them
 * what a drag or a click may do, and mActivation lets a late tween end see that its activation is
 * over. deactive ends the tweens first, then the scene, then the listeners, components and
 * effects.
 */
#include "game/common/view3D/View3DGodArmorComponent.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/scene/TouchShape.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/effect/EffectManager.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/BornNodeConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

namespace {

// Put on the born, the skin and the pieces at each activation, so all parts of the figure are seen
// under the same view mask.
constexpr uint32_t kView3DGodArmorComponentUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);
constexpr int kView3DGodArmorComponentBase = ActionConst::AnimationProprity::BASE;
constexpr const char* kIdleAction = "smj_show01";
// The piece index is appended to this name and to kTouchAnchor: piece 3 is looked up as "Node3"
// and its touch anchor as "BodyPoint_3". The scene's nodes must follow this numbering, which
// starts at 1.
constexpr const char* kPieceNode = "Node";
constexpr const char* kTouchAnchor = "BodyPoint_";
constexpr const char* kGreyDefine = "GREYON";
// Height over width, 0.5625. initScene changes the zoom only for a screen that is taller than this
// in proportion.
constexpr double kDesignRatio = 720.0 / 1280.0;
constexpr double kRevertSeconds = 0.6;
constexpr double kFlyInSeconds = 0.25;
// Length of the scale step both ways; the moves have their own lengths, 0.25 out and 1.1 back.
constexpr double kGrowSeconds = 1.0;
constexpr double kReturnSeconds = 1.1;
constexpr double kAnchorWidth = 10;
constexpr double kAnchorHeight = 80;
constexpr double kAnchorDepth = 20;

// In piece order.
constexpr std::array<const char*, View3DGodArmorComponent::kPieceCount> kPieceLabels{"头",   "胸甲", "左肩", "右肩",
                                                                                     "左臂", "右臂", "左腿", "右腿"};

// An absent reference reaches the components as an empty string.
std::string refOf(const std::optional<std::string>& ref) { return ref.value_or(std::string()); }

} // namespace

// Takes the components from the pool and holds them until releaseComponents, whatever the number
// of activations. The screen size is read once here, and both the zoom in initScene and the drag
// angle in onTouchMoved go by it.
View3DGodArmorComponent::View3DGodArmorComponent(AppContext& ctx, Params params)
    : mCtx(ctx), mParams(std::move(params)) {
    engine::Size screen = ctx.game().getScreenSize();
    mScreenWidth = screen.width;
    mScreenHeight = screen.height;
    ObjectPool& pool = ctx.modules().get<ObjectPool>();
    engine::AvatarSystem& avatars = ctx.engine().avatars();
    mBornModel = &pool.getObject<ModelComponent>();
    mSkinModel = &pool.getObject<AttachPartModelComponent>();
    for (AttachPartModelComponent*& p : mModelList) {
        p = &pool.getObject<AttachPartModelComponent>();
    }
    mBornModel->init(avatars);
    mSkinModel->init(avatars);
    for (AttachPartModelComponent* p : mModelList) {
        p->init(avatars);
    }
    mBornModel->setMinmapEnabled(true);
    mSkinModel->setMinmapEnabled(true);
    for (AttachPartModelComponent* p : mModelList) {
        p->setMinmapEnabled(true);
    }
}

View3DGodArmorComponent::~View3DGodArmorComponent() { releaseComponents(); }

// Must run before active, because initScene and showScene use mView3D without a check. A repeated
// call keeps the existing widget.
void View3DGodArmorComponent::setUp() {
    if (!mView3D) {
        mView3D = View3DStage::makeStageWidget(mCtx, mParams.parent, mParams.vpRender, true);
        // Twice the size in each direction: a widget of 1280 by 720 renders at 2560 by 1440, four
        // times the pixels.
        mView3D->setRenderResolution(engine::Size{mView3D->getScreenWidth() * 2, mView3D->getScreenHeight() * 2});
    }
}

void View3DGodArmorComponent::destroy() { releaseComponents(); }

// Reached from destroy and again from the destructor; mReleased keeps the second pass from freeing
// the components twice. The pointers are not cleared, so the showcase must not be activated after
// this.
void View3DGodArmorComponent::releaseComponents() {
    if (mReleased) {
        return;
    }
    mReleased = true;
    // The pool owns the components: once it has gone at shutdown, so have they.
    ObjectPool* pool = mCtx.modules().find<ObjectPool>();
    if (!pool) {
        return;
    }
    // Must come before the components are freed, since deactive removes listeners from them and
    // deactivates them.
    deactive();
    pool->freeObject(*mBornModel);
    pool->freeObject(*mSkinModel);
    for (AttachPartModelComponent* p : mModelList) {
        pool->freeObject(*p);
    }
}

// Returns false before touching any member when loading fails, so mScene stays null and a later
// active tries again. Needs mView3D and the raised mActivation, which the sector callback
// captures.
bool View3DGodArmorComponent::initScene() {
    auto loaded = View3DStage::loadDetailedScene(mCtx, "View3DGodArmorComponent", mParams.scene, mParams.node);
    if (!loaded) {
        return false;
    }
    mScene = std::move(loaded->scene);
    engine::Node::Ptr root = loaded->root;
    engine::Camera::Ptr camera = loaded->camera;
    View3DStage::setLightsAndFog(*mScene, true);
    engine::SceneRenderSettings& render = mScene->getRenderSettings();
    render.mainViewport = mView3D->getViewport();
    render.postEffectViewport = mView3D->getViewport();
    render.postEffects.fxaa2 = true;
    render.postEffects.fxaa3 = true;
    render.postEffects.glow = true;

    mSceneRoot = root;
    mScene->getLoader().startPosition = root->getWorldPosition();
    mScene->getLoader().eyeNode = root;
    uint64_t activation = mActivation;
    LifetimeToken life = lifetimeToken();
    // The life token is tested before isCurrent, because isCurrent reads this object and may not
    // run once it is destroyed.
    View3DStage::watchSectors(mCtx, root,
                              [this, life, activation] { return !life.expired() && isCurrent(activation); });
    View3DStage::copyCamera(*mScene, *camera);
    // The direction is taken at the first scene load only, the bearing below at each load. The
    // direct path of dirRevert uses the first, its tween the second.
    if (!mNodeInitDir) {
        mNodeInitDir = root->getDirection();
    }
    mNodeInitRotate = root->getBearing();

    // A screen taller in proportion than the design gets a smaller zoom. For 1024 by 768 the ratio
    // is 0.75, so the zoom is 0.5625 / 0.75 = 0.75; at 1280 by 720 the ratio equals the design and
    // the zoom is left alone. The width test avoids a division by zero.
    if (mScreenWidth > 0 && mScreenHeight / mScreenWidth > kDesignRatio) {
        mScene->getMainCamera()->setZoom(kDesignRatio / (mScreenHeight / mScreenWidth));
    }
    return true;
}

void View3DGodArmorComponent::active() {
    // A second activation would raise the quality once more against one restore and subscribe
    // the touch handlers twice; the showcase is shown already.
    if (mIsActived) {
        return;
    }
    // Raised before initScene runs, so that the callbacks made there carry the new number and
    // those of earlier activations no longer match.
    ++mActivation;
    mIsActived = true;
    if (!mScene && !initScene()) {
        // Nothing has been subscribed or raised yet, so clearing the flag is enough; deactive will
        // then return at once and send no restore.
        mIsActived = false;
        return;
    }
    if (mParams.touch && mParams.parent) {
        View3DStage::connectTouches(*mParams.parent, mTouchConnections, this, &View3DGodArmorComponent::onTouchBegan,
                                    &View3DGodArmorComponent::onTouchEnded, &View3DGodArmorComponent::onTouchMoved);
    }
    View3DStage::showScene(mView3D, *mScene, mParams.parent);
    // The born goes first because the skin and the pieces are activated upon it. Only the head,
    // entry 0, names an attach node of its own.
    mBornModel->active();
    mSkinModel->active(*mBornModel);
    mModelList[0]->active(*mBornModel, std::string(BornNodeConst::HEAD_NODE));
    for (int i = 1; i < kPieceCount; ++i) {
        mModelList[i]->active(*mBornModel);
    }
    // The casts give both pointers one type, which the braced list needs.
    for (ModelComponent* c : {static_cast<ModelComponent*>(mBornModel), static_cast<ModelComponent*>(mSkinModel)}) {
        c->setMinmapEnabled(true);
        c->setViewMask(kView3DGodArmorComponentUIActor);
    }
    for (AttachPartModelComponent* p : mModelList) {
        p->setMinmapEnabled(true);
        p->setViewMask(kView3DGodArmorComponentUIActor);
    }
    // Subscribed before update can start a load; a completion that came earlier would never reach
    // applyParts.
    mBornModel->addEventListener<&View3DGodArmorComponent::onBornLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    for (AttachPartModelComponent* p : mModelList) {
        p->addEventListener<&View3DGodArmorComponent::onPieceLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    }
    View3DStage::sendQualityRaise(mCtx);
    mGodArmorPartEffectList.clear();
}

// Call it after active, since the born's listener is bound there and activation itself loads no
// model. The references are stored first because applyParts reads them when the born is done.
// mAction stays empty until the idle action has been started again.
void View3DGodArmorComponent::update(const Models& models) {
    mModels = models;
    mAction.reset();
    mBornModel->load(refOf(mModels.born), false);
}

// Second step of the chain after update. The born is hung under the model root before the parts
// are requested, and either setting of isPlayShowAction ends in the idle loop.
void View3DGodArmorComponent::onBornLoaded(const AnimationLoadRecord&) {
    log_warn(">>>>>>>>>>>神魔甲界面模型 主骨骼加载完成");
    if (engine::Node::Ptr root = mSceneRoot.lock()) {
        mBornModel->addToParent(root);
    }
    if (mIsActived) {
        applyParts();
    }
    if (mParams.isPlayShowAction) {
        playModelShowActionOnce();
    } else {
        playModelIdleActionLoop();
    }
    adjustLayout();
}

void View3DGodArmorComponent::applyParts() {
    log_info(">>>>>>>>>>神魔甲界面模型--黑模:", refOf(mModels.skin));
    mSkinModel->updateModel(refOf(mModels.skin), false);
    // The order must match mModelList and kPieceLabels, as one loop counter indexes all three.
    const std::array<const std::optional<std::string>*, kPieceCount> refs{&mModels.head,         &mModels.body,
                                                                          &mModels.leftShoulder, &mModels.rightShoulder,
                                                                          &mModels.leftArm,      &mModels.rightArm,
                                                                          &mModels.leftLeg,      &mModels.rightLeg};
    for (int i = 0; i < kPieceCount; ++i) {
        log_info(">>>>>>>>>>神魔甲界面模型--", kPieceLabels[i], ":", refOf(*refs[i]));
        mModelList[i]->updateModel(refOf(*refs[i]), false);
        showEffecByParts(i + 1);
    }
    // Says that the references have been handed to the skin and pieces; no piece's load state is
    // looked at here.
    mIsLoadAlled = true;
}

// Starts the effect of a part that has at least one star. Effects are kept by node name, so
// another born load does not start a second one on a node that has one, and parts naming the same
// node share the first. hideAllGodArmorEffect empties the list and lets them start anew.
void View3DGodArmorComponent::showEffecByParts(int index) {
    auto part = static_cast<GrowArmorManager::PartType>(index);
    const GrowArmorManager& armour = mCtx.modules().get<GrowArmorManager>();
    if (armour.getStarByParts(part) <= 0) {
        return;
    }
    GrowArmorManager::PartEffect effect = armour.playSingleModelEffect(part);
    if (mGodArmorPartEffectList.count(effect.nodeName) != 0) {
        return;
    }
    NormalEffectHandle handle =
        mCtx.modules().get<EffectManager>().play(effect.effectId, mBornModel->getAttachNode(effect.nodeName));
    // Both the effect and the avatar can be missing here, so the character node is set only when
    // both exist.
    if (NormalEffect* e = handle.get(); e && mBornModel->getAvatar()) {
        e->setCharacterNode(mBornModel->getAvatar()->getNode());
    }
    mGodArmorPartEffectList.emplace(effect.nodeName, std::move(handle));
}

// One listener serves all the pieces, so the record's target is compared with each to find which
// has loaded. The third entry, the left shoulder, gives index 3 and puts a touch shape on
// "BodyPoint_3". The index stored in the shape is the one that selectdClickModel expects.
void View3DGodArmorComponent::onPieceLoaded(const AnimationLoadRecord& record) {
    engine::Node::Ptr root = mSceneRoot.lock();
    if (!root) {
        return;
    }
    for (int i = 0; i < kPieceCount; ++i) {
        if (record.target != mModelList[i]) {
            continue;
        }
        int index = i + 1;
        if (engine::Node::Ptr anchor = root->getChild(kTouchAnchor + std::to_string(index), true)) {
            auto shape = anchor->createComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
            shape->width = kAnchorWidth;
            shape->height = kAnchorHeight;
            shape->depth = kAnchorDepth;
            shape->params["Index"] = index;
        }
        return;
    }
}

void View3DGodArmorComponent::playModelIdleActionLoop() {
    mBornModel->playAnimation(
        {.animation = kIdleAction, .priority = kView3DGodArmorComponentBase, .loop = true, .sync = true, .callBack = {}});
    log_warn(">>>>>>>>>>>循环播放模型休闲动作");
    // The head plays an idle action of its own beside the skeleton's, so it is started separately.
    onLoadHeadCompleteHandler();
    mAction = kIdleAction;
}

void View3DGodArmorComponent::playModelShowActionOnce() {
    // The showcase knows no career nor body record to take a show action from.
    log_warn(">>>>>>>>>>>神魔甲界面模型没有展示动作，播放休闲动作");
    playModelIdleActionLoop();
}

// Does nothing while the head has not loaded.
void View3DGodArmorComponent::onLoadHeadCompleteHandler() {
    log_warn(">>>>>>>>>>>>>>尝试播放头部idle");
    AttachPartModelComponent& head = *mModelList[0];
    if (!head.getIsLoaded()) {
        return;
    }
    std::string idle(ActionConst::Actions::IDLE);
    head.playAnimation({.animation = idle, .priority = kView3DGodArmorComponentBase, .loop = true, .sync = true, .callBack = {}});
    log_warn(">>>>>>>>>>>>>>播放头部", idle);
}

void View3DGodArmorComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    // Cleared before the clean-up, so isCurrent already fails for any tween end that arrives
    // during it.
    mIsActived = false;
    // Needs the scene, because the piece nodes whose tweens it kills are found through mSceneRoot.
    endCloseUp();
    engine::Node::Ptr root = mSceneRoot.lock();
    TweenLite::killTweenOf(root);
    if (root && mNodeInitDir) {
        root->setDirection(*mNodeInitDir);
    }
    // Drops this method's own strong reference, so that it does not keep the root alive past the
    // release of the scene.
    root.reset();
    mSceneRoot.reset();
    View3DStage::releaseScene(mScene);
    // Every subscription of the parent widget goes, the host's own included; a host view binds
    // its widgets again at its next activation.
    if (mParams.parent) {
        mParams.parent->disconnectAll();
    }
    mTouchBegin = false;
    mBornModel->removeEventListener<&View3DGodArmorComponent::onBornLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    for (AttachPartModelComponent* p : mModelList) {
        p->removeEventListener<&View3DGodArmorComponent::onPieceLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    }
    for (ModelComponent* c : {static_cast<ModelComponent*>(mBornModel), static_cast<ModelComponent*>(mSkinModel)}) {
        c->setMinmapEnabled(false);
        c->deactive();
    }
    for (AttachPartModelComponent* p : mModelList) {
        p->setMinmapEnabled(false);
        p->deactive();
    }
    mView3D->setScene(nullptr, nullptr);
    mIsLoadAlled = false;
    View3DStage::sendQualityRestore(mCtx);
    hideAllGodArmorEffect();
}

// Besides stopping the motion it restores the flags; with mIsMoveAll left false, selectdClickModel
// would refuse every close-up in the next activation.
void View3DGodArmorComponent::endCloseUp() {
    // The piece nodes go with the scene; what is left to end is the spin and the flags.
    stopAllTween();
    if (mClickIndex) {
        stopBigModelAutoRotateAction(*mClickIndex);
    }
    mClickIndex.reset();
    mIsMoveAll = true;
    mCanMove = true;
}

// The stored piece references change as well as the models, so a born load that finishes later
// hands out "0" for the pieces. It hands the skin its kept reference again. Running part effects
// are not stopped here.
void View3DGodArmorComponent::clean() {
    mModels.head = mModels.body = mModels.leftShoulder = mModels.rightShoulder = "0";
    mModels.leftArm = mModels.rightArm = mModels.leftLeg = mModels.rightLeg = "0";
    mSkinModel->unload();
    for (AttachPartModelComponent* p : mModelList) {
        p->unload();
    }
}

void View3DGodArmorComponent::setVisible(bool enable) {
    if (mView3D) {
        mView3D->setVisible(enable);
    }
}

void View3DGodArmorComponent::setScale(double s) {
    if (engine::Node::Ptr root = mSceneRoot.lock()) {
        root->setScale(s);
    }
}

void View3DGodArmorComponent::setModelPosition(engine::Vector3 pos) {
    if (engine::Node::Ptr root = mSceneRoot.lock()) {
        root->setPosition(pos);
    }
}

void View3DGodArmorComponent::turnByAngle(double deg) {
    engine::Node::Ptr root = mSceneRoot.lock();
    if (!root) {
        return;
    }
    engine::Vector3 dir = root->getDirection();
    // The direction is scaled to length 1 before it is turned: (0, 0, 2) becomes (0, 0, 1). A zero
    // direction has no heading to turn and would divide by zero.
    double len = dir.length();
    if (len == 0) {
        return;
    }
    root->setDirection(ExtendMath::vector3_rotateByAngle(dir * (1 / len), deg));
}

// Uses the angle onTouchMoved has just stored. While a piece is out of place the whole figure
// keeps still, though the angle is still updated.
void View3DGodArmorComponent::turnRight() {
    if (mIsMoveAll) {
        turnByAngle(-mRotationAngle);
    }
}

void View3DGodArmorComponent::turnLeft() {
    if (mIsMoveAll) {
        turnByAngle(mRotationAngle);
    }
}

// With a tween the root turns back over 0.6 seconds, and the next touch stops it through
// stopTween; without one the direction jumps at once.
void View3DGodArmorComponent::dirRevert(bool needTween) {
    engine::Node::Ptr root = mSceneRoot.lock();
    if (!root) {
        return;
    }
    if (needTween) {
        TweenLite::to(root, kRevertSeconds, TweenOptions{.rotationY = mNodeInitRotate});
    } else if (mNodeInitDir) {
        root->setDirection(*mNodeInitDir);
    }
}

void View3DGodArmorComponent::stopTween() { TweenLite::killTweenOf(mSceneRoot.lock()); }

engine::Camera::Ptr View3DGodArmorComponent::getMainCamera() const {
    return mScene ? mScene->getMainCamera() : nullptr;
}

// Looks the node up by name at each call, so it follows the current scene and gives null when
// there is none.
engine::Node::Ptr View3DGodArmorComponent::pieceNode(int index) const {
    engine::Node::Ptr root = mSceneRoot.lock();
    return root ? root->getChild(kPieceNode + std::to_string(index), true) : nullptr;
}

void View3DGodArmorComponent::selectdClickModel(int index) {
    // A second close-up would leave the first piece enlarged and lose its place.
    if (!mIsMoveAll) {
        log_warn("神魔甲界面模型：另一部位尚未归位，忽略特写 ", index);
        return;
    }
    engine::Node::Ptr root = mSceneRoot.lock();
    engine::Node::Ptr node = pieceNode(index);
    if (!root || !node) {
        return;
    }
    // State changes only after both nodes are found, so an unknown index leaves the showcase as it
    // was. The resting position must be saved before the tween moves the node, since
    // moveModelInitPosition returns to it.
    mClickIndex = index;
    mInitPosition = node->getPosition();
    // mDestPosition is a world point, while the tween sets local coordinates.
    engine::Vector3 target = root->worldToLocal(mDestPosition);
    // Both flags are set before the event goes out, so a listener that asks for another close-up
    // at once is refused.
    mIsMoveAll = false;
    mCanMove = false;
    dispatchEvent(ArmorEvent::CLICK_MODEL_BEGIN, index);
    const engine::Camera::Ptr& camera = mScene->getMainCamera();
    engine::Size screen = mCtx.game().getScreenSize();
    camera->setOrthographic(true);
    camera->setOrthoSize({screen.width, screen.height});
    uint64_t activation = mActivation;
    LifetimeToken life = lifetimeToken();
    // The move and the growth have separate lengths, 0.25 and 1.0 seconds.
    TweenLite::to(node, kFlyInSeconds,
                  TweenOptions{.x = target.x,
                               .y = target.y,
                               .z = target.z,
                               .scales = std::vector<TweenScaleStep>{{kGrowSeconds, mBigModelScale.x, mBigModelScale.y,
                                                                      mBigModelScale.z}},
                               .ease = Ease::SineInOut,
                               .onComplete = [this, life, activation, index](const std::vector<std::any>&) {
                                   if (!life.expired() && isCurrent(activation)) {
                                       arrived(index);
                                   }
                               }});
}

void View3DGodArmorComponent::arrived(int index) {
    // Must precede the start of the spin below, which it would otherwise stop too.
    stopAllBornAction();
    dispatchEvent(ArmorEvent::SHOW_SHIELD_INFO, index);
    startBigModelAutoRotateAction(index);
    mCanMove = true;
}

void View3DGodArmorComponent::moveModelInitPosition() {
    // mClickIndex keeps the last piece even after its return, so mIsMoveAll is what tells whether
    // one is out.
    if (mIsMoveAll || !mClickIndex) {
        return;
    }
    int index = *mClickIndex;
    engine::Node::Ptr node = pieceNode(index);
    if (!node) {
        return;
    }
    // A fly-in still under way ends here, without its arrival.
    TweenLite::killTweenOf(node);
    // arrived would have set this, but a killed fly-in never gets there. mIsMoveAll stays false
    // until returned, so no new close-up can begin on the way back.
    mCanMove = true;
    stopBigModelAutoRotateAction(index);
    uint64_t activation = mActivation;
    LifetimeToken life = lifetimeToken();
    TweenLite::to(node, kReturnSeconds,
                  TweenOptions{.x = mInitPosition.x,
                               .y = mInitPosition.y,
                               .z = mInitPosition.z,
                               .rotation = 0.0,
                               .scales = std::vector<TweenScaleStep>{{kGrowSeconds, 1, 1, 1}},
                               .ease = Ease::SineInOut,
                               .onComplete = [this, life, activation](const std::vector<std::any>&) {
                                   if (!life.expired() && isCurrent(activation)) {
                                       returned();
                                   }
                               }});
}

void View3DGodArmorComponent::returned() {
    // Set before the event, so a listener can start the next close-up from inside its handler.
    mIsMoveAll = true;
    dispatchEvent(ArmorEvent::DO_TWEEN_MODEL_END);
}

// Swaps the enlarged position without a tween. The current piece must be put back before
// mInitPosition is overwritten with the next one's place. mInitPosition is local to the node,
// mDestPosition is a world point.
void View3DGodArmorComponent::moveBiggerModel(int nextIndex) {
    if (!mClickIndex) {
        return;
    }
    engine::Node::Ptr current = pieceNode(*mClickIndex);
    engine::Node::Ptr next = pieceNode(nextIndex);
    if (!current || !next) {
        return;
    }
    current->setPosition(mInitPosition);
    mInitPosition = next->getPosition();
    next->setWorldPosition(mDestPosition);
}

// The index must be 1 to 8; getPieceModel throws std::out_of_range for others. The spin repeats
// until stopBigModelAutoRotateAction or stopAllBornAction ends it.
void View3DGodArmorComponent::startBigModelAutoRotateAction(int index) {
    getPieceModel(index).runDigitalGlitchAction(engine::act::repeatForever(engine::act::rotateBy3D(1, {0, 2, 0})));
}

void View3DGodArmorComponent::stopBigModelAutoRotateAction(int index) {
    AttachPartModelComponent& piece = getPieceModel(index);
    // A piece without an avatar has no rotation to reset, but its action is still stopped.
    if (engine::Avatar* a = piece.getAvatar()) {
        a->getNode()->setRotation({});
    }
    piece.stopDigitalGlitchAction();
}

void View3DGodArmorComponent::stopAllBornAction() {
    for (AttachPartModelComponent* p : mModelList) {
        p->stopDigitalGlitchAction();
    }
}

void View3DGodArmorComponent::stopAllTween() {
    for (int i = 1; i <= kPieceCount; ++i) {
        TweenLite::killTweenOf(pieceNode(i));
    }
}

// Switches the shader define on the first material only. Without a loaded avatar nothing happens,
// and the request is not remembered for a later load.
void View3DGodArmorComponent::setArmorGrey(int index, bool enable) {
    engine::Avatar* a = getPieceModel(index).getAvatar();
    engine::Avatar::Material* m = a ? a->getMaterial(0) : nullptr;
    if (!m) {
        return;
    }
    if (enable) {
        m->appendPixelShaderDefine(kGreyDefine);
    } else {
        m->removePixelShaderDefine(kGreyDefine);
    }
}

void View3DGodArmorComponent::setIsShowModelName(bool enable, int index) {
    engine::Node::Ptr node = pieceNode(index);
    if (!node) {
        return;
    }
    for (const engine::Node::Ptr& child : node->getChildren()) {
        auto canvas = std::dynamic_pointer_cast<engine::FaceCameraCanvas>(child);
        if (!canvas) {
            continue;
        }
        for (const char* name : {"pb", "upgradableStatePB"}) {
            if (engine::Widget::Ptr w = canvas->getWidgetRoot()->getChildByName(name)) {
                w->setVisible(enable);
            }
        }
        // Only the first camera-facing canvas under the piece is handled, whether or not it holds
        // the two labels.
        return;
    }
}

void View3DGodArmorComponent::hideAllGodArmorEffect() {
    for (auto& [node, effect] : mGodArmorPartEffectList) {
        effect.stop();
    }
    mGodArmorPartEffectList.clear();
}

void View3DGodArmorComponent::onTouchBegan(const engine::WidgetEvent& e) {
    if (e.touchId != 0) {
        return;
    }
    mLastTouchPos = e.point;
    mTouchBegin = true;
    // Ends a running dirRevert tween, which would otherwise work against the drag.
    stopTween();
    dispatchEvent(LocalEvent::TOUCH_BEGIN, e);
}

// Each move turns the figure by the step since the last one, a full screen width being one full
// turn: 64 pixels to the right on a width of 1280 give 64 / 1280 * 360 = 18, passed on as -18. A
// purely vertical move keeps the old angle but still sends the event. After a close-up has
// arrived, mCanMove is true again, so listeners get the moves while turnRight and turnLeft hold
// the figure still.
void View3DGodArmorComponent::onTouchMoved(const engine::WidgetEvent& e) {
    if (e.touchId != 0 || !mTouchBegin || !mCanMove) {
        return;
    }
    if (mScreenWidth > 0 && e.point.x > mLastTouchPos.x) {
        mRotationAngle = (e.point.x - mLastTouchPos.x) / mScreenWidth * 360;
        turnRight();
    } else if (mScreenWidth > 0 && e.point.x < mLastTouchPos.x) {
        mRotationAngle = (mLastTouchPos.x - e.point.x) / mScreenWidth * 360;
        turnLeft();
    }
    mLastTouchPos = e.point;
    dispatchEvent(LocalEvent::TOUCH_MOVE, e);
}

// Has no test of the touch id, so lifting a second finger ends the drag as well; further moves are
// ignored until touch 0 begins again.
void View3DGodArmorComponent::onTouchEnded(const engine::WidgetEvent& e) {
    mTouchBegin = false;
    dispatchEvent(LocalEvent::TOUCH_END, e);
}
