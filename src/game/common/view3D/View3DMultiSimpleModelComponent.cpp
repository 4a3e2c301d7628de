/*
 * Drives a ring of pooled models through activation, chained loading, dragging and the enlarging
 * of one model. active() builds the scene and hooks the load events; updateAll() then starts a
 * queue in which a finished load asks for the next record. Drags reach the touch handlers, which
 * turn either the ring or the enlarged model, as mIsMoveAll decides, while mClickIndex and
 * mInitPosition remember which model is forward and where it came from. initModel() has to fill
 * mBornList before getModel() is used; deactive() ends an activation, but the components stay with
 * the stage until destroy().
 */
#include "game/common/view3D/View3DMultiSimpleModelComponent.h"

#include <cmath>
#include <random>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/MathUtil.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ReflectionPlane.h"
#include "engine/scene/TouchShape.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/PooledModels.h"
#include "game/model/ViewModelConst.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

namespace {
constexpr uint32_t kView3DMultiSimpleModelComponentUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);
constexpr int kView3DMultiSimpleModelComponentBase = ActionConst::AnimationProprity::BASE;
constexpr double kView3DMultiSimpleModelComponentCanvasWidth = 130;
constexpr double kView3DMultiSimpleModelComponentCanvasHeight = 320;
constexpr double kShapeWidth = 100;
constexpr double kShapeHeight = 600;
constexpr double kRedPointSize = 15;
constexpr double kRedPointDrop = 20;

// Adds to the present bearing. A null node is ignored, so callers can pass a findSlotNode() result
// straight in.
void turnAboutY(const engine::Node::Ptr& node, double angle) {
    if (node) {
        node->setBearing(node->getBearing() + angle);
    }
}
} // namespace

// The lambda fixes the node name before the base class receives the params, since the base is
// constructed before this class's body runs.
View3DMultiSimpleModelComponent::View3DMultiSimpleModelComponent(AppContext& ctx, StageParams params)
    : View3DSimpleModelComponent(ctx, [&params] {
          // The models' root is always "Node".
          params.node = "Node";
          return std::move(params);
      }()) {
    // Read once, here: drag angles are fractions of this width, and the orthographic view takes
    // both values.
    engine::Size screen = ctx.game().getScreenSize();
    mScreenWidth = screen.width;
    mScreenHeight = screen.height;
}

View3DMultiSimpleModelComponent::~View3DMultiSimpleModelComponent() = default;

// The flag makes a second call harmless, so the components cannot go back to the pool twice.
// deactive() comes first because it still works on the components in mBornList.
void View3DMultiSimpleModelComponent::destroy() {
    if (mPooledReleased) {
        return;
    }
    mPooledReleased = true;
    deactive();
    // A slot that was loaded more than once is in the list more than once; emptying its canvas
    // again finds nothing left.
    for (const engine::FaceCameraCanvas::Ptr& canvas : mCanvasList) {
        canvas->getWidgetRoot()->removeAllChildren();
    }
    mCanvasList.clear();
    PooledModels::give(mCtx, mBornList);
    View3DSimpleModelComponent::destroy();
}

void View3DMultiSimpleModelComponent::initModel() { PooledModels::take(mCtx, mBornList); }

bool View3DMultiSimpleModelComponent::initScene() {
    if (mScene) {
        return true;
    }
    View3DStage::SceneOptions options{.fitRatio = kFitRatio, .reflection = false, .copyClips = false};
    if (!buildStageScene(options)) {
        return false;
    }
    // The callback captures this, so the connection is kept in mShapeTouched and dropped by
    // deactive().
    mShapeTouched = mScene->getScene()->onShapeTouched(
        [this](const engine::Node::Ptr& node, const engine::TouchShape& shape) { onClickModelHandler(node, shape); });
    // Kept in world space; destInRoot() converts it when a model is placed. Without the node the
    // position keeps its earlier value and tilt() gives 0.
    if (engine::Node::Ptr enter = mScene->findNode(kEnterNode)) {
        mDestPosition = enter->getWorldPosition();
        mDestRotation = enter->getRotation();
    }
    // The plane stands on the reflection node itself; without one there is none.
    engine::Node::Ptr at = mScene->findNode(View3DStage::kReflectNode);
    if (at && mShowReflectionPanel && !mRPModelPath.empty() && !mRPTexturePath.empty()) {
        auto rp = at->createComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName);
        rp->fresnelPower = 1.0;
        rp->waterTint = {1.0, 1.0, 1.0};
        rp->model = mRPModelPath;
        rp->noiseTexture = mRPTexturePath;
        rp->castShadows = false;
        rp->textureZoom = 1.0;
        // Remembered so that setOrthographic() can switch the plane's texture together with the
        // camera. It stays null when no plane was made.
        mSceneBg = rp;
    }
    return true;
}

void View3DMultiSimpleModelComponent::active() {
    // A second activation would raise the quality twice against one restore and listen to
    // the loads twice.
    if (mIsActived) {
        return;
    }
    // A new number for this activation makes callbacks wrapped by whileCurrent() in an earlier one
    // do nothing.
    ++mActivation;
    mIsActived = true;
    mIsMoveAll = true;
    mCanMove = true;
    if (!initScene()) {
        // Falling back to inactive lets a later call try again. Listeners and the quality raise
        // come after this point, so there is nothing of theirs to undo.
        mIsActived = false;
        return;
    }
    initListener();
    if (mParent && mView3D->getParent() != mParent.get()) {
        mParent->addChild(mView3D);
    }
    for (ModelComponent* m : mBornList) {
        m->active();
        m->setViewMask(kView3DMultiSimpleModelComponentUIActor);
        // deactive() removes the same handler again; the pooled components outlive a single
        // activation, so the pair has to stay matched.
        m->addEventListener<&View3DMultiSimpleModelComponent::onLoadBornCompleteHandler>(Event::ANIMATION_LOAD_COMPLETE,
                                                                                         this);
        m->setCastShadows(true);
    }
    View3DStage::sendQualityRaise(mCtx);
}

// Returns early when inactive, which keeps the quality restore at the end matched to one raise in
// active().
void View3DMultiSimpleModelComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    mIsActived = false;
    for (int i = 1; i <= MODEL_COUNT; ++i) {
        ModelComponent& m = getModel(i);
        m.deactive();
        m.stopDigitalGlitchAction();
        m.removeEventListener<&View3DMultiSimpleModelComponent::onLoadBornCompleteHandler>(
            Event::ANIMATION_LOAD_COMPLETE, this);
        // Slot nodes are looked up through mSceneRoot, so this loop and stopAllTween() must run
        // before mSceneRoot is reset below; afterwards the lookup gives null and the tweens would
        // not be found.
        TweenLite::killTweenOf(slotNode(i));
    }
    stopAllTween();
    stopTween();
    mShapeTouched = engine::ScopedConnection();
    mSceneRoot.reset();
    View3DStage::releaseScene(mScene);
    mSceneEffect = nullptr;
    mCamera.reset();
    mSceneBg.reset();
    // Records still waiting are dropped, so they do not carry over into the next activation.
    mLoadDataQueue = {};
    mView3D->setScene(nullptr, nullptr);
    removeListener();
    mTouchBegin = false;
    mLastTouchPos.reset();
    stopDelaySetCompassPos();
    mIsLoadAlled = false;
    View3DStage::sendQualityRestore(mCtx);
}

// Replaces whatever was still queued. The red point slots are only stored here;
// showRedPointByIndex() draws a badge.
void View3DMultiSimpleModelComponent::updateAll(std::vector<ModelRecord> records, std::vector<int> redPointList) {
    mLoadDataQueue = std::move(records);
    mRedPointList = std::move(redPointList);
    loadNext();
    // Set as soon as the batch has been handed over; models may still be loading at this point.
    mIsLoadAlled = true;
}

void View3DMultiSimpleModelComponent::loadNext() {
    if (mLoadDataQueue.empty()) {
        return;
    }
    // The record leaves the queue before its load starts. Should the load complete inside the
    // call, the handler's own loadNext() then sees the following record and not this one again.
    ModelRecord next = std::move(mLoadDataQueue.front());
    mLoadDataQueue.erase(mLoadDataQueue.begin());
    loadBorn(next);
}

void View3DMultiSimpleModelComponent::updateSingle(const ModelRecord& record) { loadBorn(record); }

// Null outside an activation, so callers must check the result.
engine::Camera::Ptr View3DMultiSimpleModelComponent::getMainCamera() const {
    return mIsActived && mScene ? mScene->getMainCamera() : nullptr;
}

void View3DMultiSimpleModelComponent::loadBorn(const ModelRecord& record) {
    mPBImageList.push_back(record._picRes);
    if (record.index < 1 || record.index > MODEL_COUNT) {
        return;
    }
    // Kept per slot because the completion event identifies the component, not the record that was
    // asked for.
    mSlotPicRes[record.index - 1] = record._picRes;
    ModelComponent& m = getModel(record.index);
    m.stopAnimation(kView3DMultiSimpleModelComponentBase);
    m.load(URLManager::getViewModelURL(record.res));
}

int View3DMultiSimpleModelComponent::slotOf(const EventSet* target) const {
    return PooledModels::placeOf(mBornList, target);
}

// Slot 3 with times 1 gives "Node3", with times 4 "Node3333". The names stay distinct only while
// slots have one digit: a slot 11 would share "Node11" with the counter node of slot 1. An index
// out of range, or no scene root, gives null.
engine::Node::Ptr View3DMultiSimpleModelComponent::findSlotNode(int index, int times) const {
    if (!mSceneRoot || index < 1 || index > MODEL_COUNT) {
        return nullptr;
    }
    std::string name = "Node";
    for (int i = 0; i < times; ++i) {
        name += std::to_string(index);
    }
    return mSceneRoot->getChild(name, true);
}

engine::Node::Ptr View3DMultiSimpleModelComponent::slotNode(int index) const { return findSlotNode(index, 1); }

// The canvas is searched for among the slot node's direct children, so a reload reuses it. With
// make false the result is null until a load for the slot has created one.
engine::FaceCameraCanvas::Ptr View3DMultiSimpleModelComponent::canvasOf(int index, bool make) {
    engine::Node::Ptr node = slotNode(index);
    if (!node) {
        return nullptr;
    }
    for (const engine::Node::Ptr& child : node->getChildren()) {
        if (auto canvas = std::dynamic_pointer_cast<engine::FaceCameraCanvas>(child)) {
            return canvas;
        }
    }
    if (!make) {
        return nullptr;
    }
    auto canvas = engine::FaceCameraCanvas::create("nameCanvas");
    canvas->faceCameraMode = 1;
    canvas->renderOrder = ViewModelConst::MAX_RENDER_ORDER - 1;
    canvas->fixedScreenSize = true;
    canvas->anchor = {0.5, 0.5};
    canvas->setSize(kView3DMultiSimpleModelComponentCanvasWidth, kView3DMultiSimpleModelComponentCanvasHeight);
    node->addChild(canvas);
    return canvas;
}

// Hangs the loaded model on its holder, fills in the slot's name picture and touch shape, then
// continues the queue. An event from a component outside mBornList is ignored.
void View3DMultiSimpleModelComponent::onLoadBornCompleteHandler(const AnimationLoadRecord& param) {
    int slot = slotOf(param.target);
    if (slot == 0) {
        return;
    }
    ModelComponent& m = getModel(slot);
    engine::Node::Ptr holder = findSlotNode(slot, 4);
    engine::Node::Ptr node = slotNode(slot);
    if (holder && m.getAvatar()) {
        startFloat(slot);
        m.addToParent(holder);
    }
    if (node) {
        engine::FaceCameraCanvas::Ptr canvas = canvasOf(slot, true);
        mCanvasList.push_back(canvas);
        const engine::Widget::Ptr& root = canvas->getWidgetRoot();
        // Looked up by name first, so loading a slot again changes the texture of the existing
        // picture and does not stack a second one.
        auto pb = std::dynamic_pointer_cast<engine::Picture>(root->getChildByName(kNamePicture));
        if (!pb) {
            pb = engine::Picture::create(kNamePicture);
            root->addChild(pb);
        }
        pb->setAnchorPoint({0.5, 1.0});
        // The slot's own picture: another load may have been asked for meanwhile.
        pb->loadTexture(mSlotPicRes[slot - 1]);
        pb->setPosition(0, 0);
        pb->setVisible(true);
        pb->sizeToImage();
        pb->setTouchEnabled(true);
        // Made once per slot node. "Index" is what onClickModelHandler() reads to learn which slot
        // was touched.
        if (!node->hasComponent(engine::TouchShape::kComponentName)) {
            auto shape = node->createComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
            shape->width = kShapeWidth;
            shape->height = kShapeHeight;
            shape->params["Index"] = slot;
        }
    }
    startTime = mCtx.game().getTimer();
    // Reached for a load started by updateSingle() as well, so that completion also asks for the
    // next queued record.
    loadNext();
}

// Needs the canvas that the slot's first completed load creates; before that the call does
// nothing. An existing badge is left as it is, so repeated calls add no second one.
void View3DMultiSimpleModelComponent::showRedPointByIndex(int index) {
    engine::FaceCameraCanvas::Ptr canvas = canvasOf(index, false);
    if (!canvas || canvas->getWidgetRoot()->getChildByName(kRedPoint)) {
        return;
    }
    auto badge = engine::Picture::create(kRedPoint);
    badge->setAnchorPoint({1, 1});
    badge->loadTexture(kRedPointImage);
    badge->setSize({kRedPointSize, kRedPointSize});
    badge->setPosition(badge->getPositionX(), badge->getPositionY() - kRedPointDrop);
    canvas->getWidgetRoot()->addChild(badge);
}

void View3DMultiSimpleModelComponent::hideRedPointByIndex(int index) {
    engine::FaceCameraCanvas::Ptr canvas = canvasOf(index, false);
    if (!canvas) {
        return;
    }
    if (engine::Widget::Ptr badge = canvas->getWidgetRoot()->getChildByName(kRedPoint)) {
        canvas->getWidgetRoot()->removeChild(badge);
    }
}

// mClickIndex has to be set before the others are hidden, because setIsShowOtherModel() skips the
// slot it names. The ring position is saved before anything moves the node, as the way back
// depends on it. Dragging stays locked until the model stands in its big place.
void View3DMultiSimpleModelComponent::beginSelection(int index) {
    mClickIndex = index;
    if (engine::Node::Ptr node = slotNode(index)) {
        mInitPosition = node->getPosition();
    }
    setIsShowOtherModel(false);
    mIsMoveAll = false;
    mCanMove = false;
    dispatchEvent(EventName::CLICK_MODEL_BEGIN, index);
}

// Works in ring mode only, so a touch during single mode selects nothing new. It merely selects
// and sends the begin event; moving the model forward is left to selectdClickModel().
void View3DMultiSimpleModelComponent::onClickModelHandler(const engine::Node::Ptr&, const engine::TouchShape& shape) {
    if (!mIsMoveAll) {
        return;
    }
    auto it = shape.params.find("Index");
    if (it == shape.params.end()) {
        return;
    }
    beginSelection(it->second);
}

// Slot nodes are positioned relative to the root, which turns with the ring. The same world point
// therefore has different local coordinates after each turn and has to be converted at the moment
// of use.
engine::Vector3 View3DMultiSimpleModelComponent::destInRoot() const {
    return mSceneRoot ? mSceneRoot->worldToLocal(mDestPosition) : mDestPosition;
}

void View3DMultiSimpleModelComponent::setOrthographic(bool on, bool reflection) {
    if (!mScene) {
        return;
    }
    engine::Vector2 size{mScreenWidth, mScreenHeight};
    const engine::Camera::Ptr& camera = mScene->getMainCamera();
    camera->setOrthographic(on);
    if (on) {
        camera->setOrthoSize(size);
    }
    // The reflection texture follows the camera's projection; with only one of them switched, the
    // mirrored image would no longer match the models.
    if (reflection && mSceneBg) {
        mSceneBg->textureOrthographic = on;
        if (on) {
            mSceneBg->textureOrthoSize = size;
        }
    }
}

// The lifetime token is tested first, so a stage that is gone is not touched even to compare
// activations. A tween started in activation 3 that ends during activation 4 does nothing.
std::function<void(const std::vector<std::any>&)> View3DMultiSimpleModelComponent::whileCurrent(
    std::function<void()> fn) {
    uint64_t activation = mActivation;
    LifetimeToken life = lifetimeToken();
    return [this, life, activation, fn = std::move(fn)](const std::vector<std::any>&) {
        if (!life.expired() && isCurrent(activation)) {
            fn();
        }
    };
}

// The immediate form of the enlargement, without a tween. It requires ring mode, so it does
// nothing once a touch has already selected a model.
void View3DMultiSimpleModelComponent::showBigModelView(int index) {
    if (!mIsMoveAll) {
        return;
    }
    beginSelection(index);
    setOrthographic(true, true);
    if (engine::Node::Ptr node = slotNode(index)) {
        node->setPosition(destInRoot());
        node->setScale(mBigModelScale);
    }
    // Must come before the spin starts, since it stops the actions of all components, the chosen
    // one included.
    stopAllBornAction();
    dispatchEvent(EventName::SHOW_SHIELD_INFO, index);
    startBigModelAutoRotateAction(index);
    mCanMove = true;
}

// The move is timed by kMoveSeconds and the growth step by kGrowSeconds. Dragging is released only
// in the completion callback, after the float has been stopped and the spin started.
void View3DMultiSimpleModelComponent::moveToBigPlace(int index) {
    engine::Vector3 target = destInRoot();
    TweenLite::to(slotNode(index), kMoveSeconds,
                  TweenOptions{.x = target.x,
                               .y = target.y,
                               .z = target.z,
                               .scales = std::vector<TweenScaleStep>{{kGrowSeconds, mBigModelScale.x, mBigModelScale.y,
                                                                      mBigModelScale.z}},
                               .ease = Ease::SineInOut,
                               .onComplete = whileCurrent([this, index] {
                                   stopAllBornAction();
                                   dispatchEvent(EventName::SHOW_SHIELD_INFO, index);
                                   startBigModelAutoRotateAction(index);
                                   mCanMove = true;
                               })});
}

// Has no ring mode check, so it can follow a touch that has already left ring mode.
// beginSelection() then runs again and repeats the begin event; the node has not moved yet, so the
// saved position stays right.
void View3DMultiSimpleModelComponent::selectdClickModel(int index) {
    beginSelection(index);
    setOrthographic(true, true);
    moveToBigPlace(index);
    mIsAll = false;
}

// In ring mode the root turns one way and the counter nodes the other by the same step, which
// keeps the models' own facing. In single mode the holder turns, and the sum is kept so the turn
// can be taken back later.
void View3DMultiSimpleModelComponent::turnLeft() {
    double step = mRotationAngle;
    if (mIsMoveAll) {
        if (mSceneRoot) {
            mSceneRoot->setDirection(getOffsetTurnDir(step));
        }
        mTotalRotateAngle += step;
        for (int i = 1; i <= MODEL_COUNT; ++i) {
            rotateOneModel(i, -step);
        }
        // A left drag queues negative lag values, so the lower bound is the one tested here;
        // turnRight() tests the upper one.
        if (mTotalInclineAngle > -kInclineBound) {
            makeModelIncline();
        }
    } else if (mClickIndex) {
        rotateBigAvatar(*mClickIndex, step);
        mBigModelRotateAngle += step;
    }
}

void View3DMultiSimpleModelComponent::turnRight() {
    double step = mRotationAngle;
    if (mIsMoveAll) {
        if (mSceneRoot) {
            mSceneRoot->setDirection(getOffsetTurnDir(-step));
        }
        mTotalRotateAngle -= step;
        for (int i = 1; i <= MODEL_COUNT; ++i) {
            rotateOneModel(i, step);
        }
        if (mTotalInclineAngle < kInclineBound) {
            makeModelIncline();
        }
    } else if (mClickIndex) {
        rotateBigAvatar(*mClickIndex, -step);
        mBigModelRotateAngle -= step;
    }
}

void View3DMultiSimpleModelComponent::onTouchBeganHandler(const engine::WidgetEvent& e) {
    if (e.touchId != 0) {
        return;
    }
    mLastTouchPos = e.point;
    mTouchBegin = true;
    // Pauses the automatic spin while the finger is down; onTouchEndHandler() starts it again.
    if (!mIsMoveAll && mClickIndex) {
        getModel(*mClickIndex).stopDigitalGlitchAction();
    }
}

void View3DMultiSimpleModelComponent::onTouchMoveHandler(const engine::WidgetEvent& e) {
    // Only the first finger counts, and a move needs a preceding touch began. The width check also
    // guards the divisions below.
    if (e.touchId != 0 || !mTouchBegin || !mCanMove || !mLastTouchPos || mScreenWidth <= 0) {
        return;
    }
    double dx = e.point.x - mLastTouchPos->x;
    // Drops the oldest value so that the models trail the finger by at most kLagQueueMax ticks of
    // the lag timer.
    if (static_cast<int>(mMovePointTab.size()) >= kLagQueueMax) {
        mMovePointTab.pop_front();
    }
    mMovePointTab.push_back(dx / mScreenWidth * kLagFactor);
    if (dx > 0) {
        // A drag across the full width is one whole turn: 72 pixels on a 720 wide screen give 36
        // degrees here and a lag value of 4. The step is kept positive, and the method called
        // carries the direction.
        mRotationAngle = dx / mScreenWidth * 360;
        turnRight();
    } else if (dx < 0) {
        mRotationAngle = -dx / mScreenWidth * 360;
        turnLeft();
    }
    mLastTouchPos = e.point;
}

void View3DMultiSimpleModelComponent::onTouchEndHandler(const engine::WidgetEvent&) {
    // The lag timer is stopped before the models are straightened, otherwise its ticks would go on
    // leaning the holders against the tween.
    stopDelaySetCompassPos();
    rotateModelFaceToCamera();
    if (mTotalInclineAngle != 0) {
        rotateToInit();
    }
    if (!mIsMoveAll && mClickIndex) {
        startBigModelAutoRotateAction(*mClickIndex);
    }
    mTouchBegin = false;
}

void View3DMultiSimpleModelComponent::rotateToInit() {
    for (int i = 1; i <= MODEL_COUNT; ++i) {
        TweenLite::to(findSlotNode(i, 4), kSnapSeconds,
                      TweenOptions{.rotation = 0.0, .ease = Ease::In, .onComplete = whileCurrent([this] {
                                                                          mTotalInclineAngle = 0;
                                                                      })});
    }
}

// Turns the ring on to the next 45 degree step in the direction of the drag, not to the nearest
// one. A total of 100 leaves 10 and snaps by 35 to 135; -100 leaves 35 and snaps by -35 to -135.
// The total counts from the last reset, not from the scene's start.
void View3DMultiSimpleModelComponent::rotateModelFaceToCamera() {
    // The remainder in [0, 45) also for negative totals; a total already on a step snaps by 0.
    double r = std::fmod(std::fmod(mTotalRotateAngle, kSnapStep) + kSnapStep, kSnapStep);
    double snap = 0;
    if (r != 0) {
        snap = mTotalRotateAngle > 0 ? kSnapStep - r : -r;
    }
    if (snap == 0 || !mSceneRoot) {
        mTotalRotateAngle = 0;
        return;
    }
    auto done = [this] { mTotalRotateAngle = 0; };
    TweenLite::to(mSceneRoot, kSnapSeconds,
                  TweenOptions{.offRotation3DY = snap, .ease = Ease::In, .onComplete = whileCurrent(done)});
    // The counter nodes turn back by the same amount in the same time, so the models keep their
    // facing during the snap as they do during a drag. Several tweens share one callback, which is
    // harmless because it only writes 0.
    for (int i = 1; i <= MODEL_COUNT; ++i) {
        TweenLite::to(findSlotNode(i, 2), kSnapSeconds,
                      TweenOptions{.offRotation3DY = -snap, .ease = Ease::In, .onComplete = whileCurrent(done)});
    }
}

void View3DMultiSimpleModelComponent::stopAllTween() {
    for (int i = 1; i <= MODEL_COUNT; ++i) {
        TweenLite::killTweenOf(findSlotNode(i, 4));
    }
}

void View3DMultiSimpleModelComponent::stopDelaySetCompassPos() {
    if (setPosTimer != 0) {
        mCtx.game().timer().killTimer(setPosTimer);
        // makeModelIncline() takes a nonzero id for a running timer, so without this reset no
        // later drag could start the lag again.
        setPosTimer = 0;
    }
    // Values not yet played belong to the finished drag and must not lean the models in the next
    // one.
    mMovePointTab.clear();
}

void View3DMultiSimpleModelComponent::startAllBornFloatAction() {
    for (int i = 1; i <= MODEL_COUNT; ++i) {
        startFloat(i);
    }
}

void View3DMultiSimpleModelComponent::startFloat(int index) {
    ModelComponent& m = getModel(index);
    engine::Node::Ptr holder = findSlotNode(index, 4);
    if (!holder || !m.getAvatar()) {
        return;
    }
    engine::Vector3 p = holder->getPosition();
    std::uniform_int_distribution<int> seconds(kFloatMinSeconds, kFloatMaxSeconds);
    std::uniform_int_distribution<int> coin(0, 1);
    // Separate statements fix the order of the random draws; as arguments of one call their order
    // would be unspecified in C++.
    double up = seconds(mCtx.random());
    double down = seconds(mCtx.random());
    bool upFirst = coin(mCtx.random()) == 0;
    // Both ends are absolute heights about the holder's position: with y at 0 the model swings
    // between 15 and -15. Legs of 5 and 8 seconds make a loop of 13.
    engine::Vector3 top{p.x, p.y + kFloatHeight, p.z};
    engine::Vector3 bottom{p.x, p.y - kFloatHeight, p.z};
    m.runDigitalGlitchAction(engine::act::repeatForever(
        upFirst ? engine::act::sequence(engine::act::moveTo3D(up, top), engine::act::moveTo3D(down, bottom))
                : engine::act::sequence(engine::act::moveTo3D(down, bottom), engine::act::moveTo3D(up, top))));
}

// Two degrees per one second step, repeated, so a full turn takes 180 seconds.
void View3DMultiSimpleModelComponent::startBigModelAutoRotateAction(int index) {
    if (index < 1 || index > MODEL_COUNT) {
        return;
    }
    getModel(index).runDigitalGlitchAction(
        engine::act::repeatForever(engine::act::rotateBy3D(1, {0, kSpinDegreesPerSecond, 0})));
}

void View3DMultiSimpleModelComponent::stopAllBornAction() {
    for (ModelComponent* m : mBornList) {
        m->stopDigitalGlitchAction();
        if (engine::Avatar* a = m->getAvatar()) {
            engine::Vector3 p = a->getNode()->getPosition();
            // A float can be cut off at any height, so the avatar is put back to y 0 and keeps its
            // x and z.
            a->getNode()->setPosition({p.x, 0, p.z});
        }
    }
}

void View3DMultiSimpleModelComponent::stopBigModelAutoRotateAction(int index) {
    if (index < 1 || index > MODEL_COUNT) {
        return;
    }
    ModelComponent& m = getModel(index);
    if (engine::Avatar* a = m.getAvatar()) {
        // Clears what the automatic spin added to the avatar's own node. Turns made by hand are on
        // the holder node and are taken back separately.
        a->getNode()->setRotation({});
    }
    m.stopDigitalGlitchAction();
}

void View3DMultiSimpleModelComponent::rotateOneModel(int index, double angle) {
    turnAboutY(findSlotNode(index, 2), angle);
}

// Serves two purposes on the holder node: turning the enlarged model by hand and leaning the
// ring's models behind a drag.
void View3DMultiSimpleModelComponent::rotateBigAvatar(int index, double angle) {
    turnAboutY(findSlotNode(index, 4), angle);
}

// One timer at a time plays back the queued drag values, one per tick. An empty queue just waits
// for more movement; the timer itself ends in stopDelaySetCompassPos().
void View3DMultiSimpleModelComponent::makeModelIncline() {
    if (setPosTimer != 0) {
        return;
    }
    setPosTimer = mCtx.game().timer().addTimer(
        kLagSeconds,
        [](View3DMultiSimpleModelComponent& self) {
            if (self.mMovePointTab.empty()) {
                return;
            }
            double v = self.mMovePointTab.front();
            self.mTotalInclineAngle += v;
            if (self.mSceneRoot) {
                for (int i = 1; i <= MODEL_COUNT; ++i) {
                    self.rotateBigAvatar(i, v);
                }
            }
            self.mMovePointTab.pop_front();
        },
        this);
}

void View3DMultiSimpleModelComponent::setIsShowOtherModel(bool enable) {
    for (int i = 1; i <= MODEL_COUNT; ++i) {
        // Names and badges switch for all slots, the selected one included; only the model node of
        // the selected slot is left alone.
        setIsShowModelName(enable, i);
        if (mClickIndex && *mClickIndex == i) {
            continue;
        }
        if (engine::Node::Ptr node = slotNode(i)) {
            node->setEnabled(enable, true);
        }
    }
}

void View3DMultiSimpleModelComponent::setIsShowModelName(bool enable, int index) {
    engine::FaceCameraCanvas::Ptr canvas = canvasOf(index, false);
    if (!canvas) {
        return;
    }
    for (const char* name : {kNamePicture, kRedPoint}) {
        if (engine::Widget::Ptr w = canvas->getWidgetRoot()->getChildByName(name)) {
            w->setVisible(enable);
        }
    }
}

// Does nothing in ring mode. mClickIndex keeps its value afterwards, so mIsMoveAll is what tells
// whether a model is still forward.
void View3DMultiSimpleModelComponent::moveModelInitPosition() {
    if (mIsMoveAll || !mClickIndex) {
        return;
    }
    int index = *mClickIndex;
    setOrthographic(false, true);
    mCanMove = false;
    stopBigModelAutoRotateAction(index);
    engine::Node::Ptr node = slotNode(index);
    // A move to the big place may still be running and would overwrite the position and scale set
    // below.
    TweenLite::killTweenOf(node);
    stopAllBornAction();
    if (node) {
        node->setPosition(mInitPosition);
        node->setScale(1.0);
    }
    setIsShowOtherModel(true);
    mIsMoveAll = true;
    dispatchEvent(EventName::DO_TWEEN_MODEL_END);
    startAllBornFloatAction();
    mCanMove = true;
    makeShieldRotateToCamera(index, -tilt(), false);
    // Takes back the net turn made by hand: 90 degrees left and 30 right leave 60, so the holder
    // turns by -60.
    rotateBigAvatar(index, -mBigModelRotateAngle);
    mBigModelRotateAngle = 0;
    mIsAll = true;
}

// The angle is added to the tilt node's present X rotation, so repeated calls accumulate.
void View3DMultiSimpleModelComponent::makeShieldRotateToCamera(int index, double angle, bool isAction) {
    engine::Node::Ptr node = findSlotNode(index, 3);
    if (!node) {
        return;
    }
    if (isAction) {
        TweenLite::to(node, kTiltSeconds, TweenOptions{.offRotation3DX = angle});
    } else {
        engine::Vector3 r = node->getRotation();
        node->setRotation({r.x + angle, r.y, r.z});
    }
}

// Exchanges the enlarged model without passing through ring mode and without sending an event.
void View3DMultiSimpleModelComponent::showSelectedModel(int index) {
    if (!mClickIndex) {
        return;
    }
    int current = *mClickIndex;
    // Runs while mClickIndex still names the outgoing model, which moveBiggerModel() reads; the
    // index is updated as the last step.
    moveBiggerModel(index);
    engine::Node::Ptr now = slotNode(current);
    engine::Node::Ptr next = slotNode(index);
    if (now) {
        now->setEnabled(false, true);
    }
    makeShieldRotateToCamera(current, -tilt(), false);
    // The outgoing model loses its hand turn before the sum is cleared, so the incoming one starts
    // counting from 0.
    rotateBigAvatar(current, -mBigModelRotateAngle);
    mBigModelRotateAngle = 0;
    stopBigModelAutoRotateAction(current);
    if (next) {
        next->setEnabled(true, true);
    }
    makeShieldRotateToCamera(index, tilt(), false);
    startBigModelAutoRotateAction(index);
    if (next) {
        next->setScale(mBigModelScale);
    }
    if (now) {
        now->setScale(1.0);
    }
    mClickIndex = index;
}

// Say slot 2 is enlarged and came from place A, while slot 3 stands at B: slot 2 returns to A, B
// becomes the saved position, and slot 3 takes the big place. B has to be saved before slot 3
// moves, or the way back would be lost.
void View3DMultiSimpleModelComponent::moveBiggerModel(int nextIndex) {
    engine::Node::Ptr now = mClickIndex ? slotNode(*mClickIndex) : nullptr;
    engine::Node::Ptr next = slotNode(nextIndex);
    if (!now || !next) {
        return;
    }
    now->setPosition(mInitPosition);
    mInitPosition = next->getPosition();
    next->setWorldPosition(mDestPosition);
}
