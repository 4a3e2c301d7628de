/*
 * Shows rings as a carousel that moves one place per swipe. active records the scene's node
 * positions in mSlots and the normal scale in mItemScale before anything moves, and the layout,
 * swipe and selection code works from these records. updateAllRing loads the models, and the load
 * handler places them and lays out the row. Slot 1 is the selected place; the height of slot 2
 * serves as the raised height and that of slot 1 as the normal one. When a swipe ends,
 * SELECTED_RING_CHANGE tells the rest of the game which ring was chosen.
 */
#include "game/common/view3D/View3DRingModelView.h"

#include <limits>
#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "engine/scene/ReflectionPlane.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/PooledModels.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/model/ViewModelConst.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

namespace {
constexpr uint32_t kView3DRingModelViewUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);
constexpr int kView3DRingModelViewBase = ActionConst::AnimationProprity::BASE;

// Builds scene node names from a base and a number: "ring_node" and 3 give "ring_node3".
std::string indexed(const char* name, int index) { return name + std::to_string(index); }
} // namespace

View3DRingModelView::View3DRingModelView(AppContext& ctx, StageParams params)
    : View3DSimpleModelComponent(ctx, [&params] {
          params.node = "Node";
          return std::move(params);
      }()) {}

View3DRingModelView::~View3DRingModelView() = default;

void View3DRingModelView::destroy() { destroyPooled(mModels); }

void View3DRingModelView::initModel() { PooledModels::take(mCtx, mModels); }

bool View3DRingModelView::initScene() {
    // Keeps a scene that is already built, so calling this again is harmless.
    if (mScene) {
        return true;
    }
    // The zoom follows the width alone, so the aspect fit is kept out of the build.
    View3DStage::SceneOptions options{.lightmaps = true,
                                      .fitRatio = std::numeric_limits<double>::infinity(),
                                      .reflection = false};
    if (!buildStageScene(options)) {
        return false;
    }
    fitScreenWidth();
    return true;
}

void View3DRingModelView::active() {
    // Once per activation: the loads are listened to once.
    if (!beginActivation()) {
        return;
    }
    for (ModelComponent* m : mModels) {
        m->active();
        m->setViewMask(kView3DRingModelViewUIActor);
        m->addEventListener<&View3DRingModelView::onLoadBornCompleteHandler>(Event::ANIMATION_LOAD_COMPLETE, this);
        m->setCastShadows(true);
    }
    View3DStage::sendQualityRaise(mCtx);
    mRingItemList.clear();
    // Emptied before the nodes are read, so a node missing from the new scene leaves an empty slot
    // rather than a point from the last scene.
    mSlots.fill(std::nullopt);
    // Must run while the nodes still stand as the scene file placed them; read after a move, the
    // slots would hold shifted positions.
    initNodePosAndScale();
    initListener();
}

void View3DRingModelView::deactive() {
    // These three are cleared even when the stage is not active; the rest of the teardown runs
    // once per activation.
    mRingItemList.clear();
    mItemScale.reset();
    mViewType.reset();
    if (!mIsActived) {
        return;
    }
    mIsActived = false;
    for (int i = 1; i <= kRingCount; ++i) {
        // Has to come before mSceneRoot is reset, because ringNode finds its nodes through the
        // root and answers null afterwards.
        TweenLite::killTweenOf(ringNode(i));
    }
    // The scene takes the tweens with it: a move cut short must not refuse every later swipe.
    mMoving = false;
    mTouchBegan = false;
    mMoveType.reset();
    mSceneRoot.reset();
    View3DStage::releaseScene(mScene);
    mSceneEffect = nullptr;
    mCamera.reset();
    mSceneBg.reset();
    for (ModelComponent* m : mModels) {
        m->removeEventListener<&View3DRingModelView::onLoadBornCompleteHandler>(Event::ANIMATION_LOAD_COMPLETE, this);
        m->deactive();
    }
    mRingData.clear();
    mView3D->setScene(nullptr, nullptr);
    View3DStage::sendQualityRestore(mCtx);
}

engine::Node::Ptr View3DRingModelView::ringNode(int index) const {
    return mSceneRoot ? mSceneRoot->getChild(indexed("ring_node", index)) : nullptr;
}

// A ring's place is its template id, not its position in the list: a ring with tid 4 goes to model
// 4 and "ring_node4". Null rings and ids out of range are skipped. Rings from an earlier call stay
// in mRingData until deactive, while the view type is replaced each time, also by none.
void View3DRingModelView::updateAllRing(const std::vector<RingPtr>& ringList, std::optional<int> viewType) {
    for (const RingPtr& ring : ringList) {
        if (!ring) {
            continue;
        }
        int64_t tid = ring->getTid();
        if (tid < 1 || tid > kRingCount) {
            log_error("戒指展示只有1到5号位：", tid);
            continue;
        }
        mRingData[tid] = ring;
        loadBorn(static_cast<int>(tid), ring);
    }
    mViewType = viewType;
}

void View3DRingModelView::loadBorn(int index, const RingPtr& ring) {
    ModelComponent& m = getModel(index);
    // Stops the idle loop of the old model at the priority it was started with, before the
    // component gets its new path.
    m.stopAnimation(kView3DRingModelViewBase);
    m.load(ring ? URLManager::getViewModelURL(ring->getModelUrl()) : std::string());
}

void View3DRingModelView::onLoadBornCompleteHandler(const AnimationLoadRecord& event) {
    int index = PooledModels::placeOf(mModels, event.target);
    // 0 means that the event's target is not one of this stage's models.
    if (index == 0) {
        return;
    }
    ModelComponent& m = getModel(index);
    if (engine::Node::Ptr node = ringNode(index)) {
        m.addToParent(node);
    }
    playModelIdleActionLoop(m);
    // The layout is run by the model whose place equals the number of rings held: with rings 1, 2
    // and 3 that is the completion for model 3.
    if (index == static_cast<int>(mRingData.size())) {
        updateBornData();
    }
}

// Puts ring 1 at the raised height with the enlarged scale and the others at the normal height and
// scale, leaving x and z alone. Heights and scales come from the recorded layout, not from the
// nodes' present state, so running it again does not add up. The RingStrengthen view keeps the
// scene's own arrangement.
void View3DRingModelView::updateBornData() {
    if (mViewType == RingConst::View3DType::RingStrengthen || !mSceneRoot) {
        return;
    }
    std::optional<engine::Vector2> s1 = mSlots[0];
    std::optional<engine::Vector2> s2 = mSlots[1];
    double item = mItemScale.value_or(1);
    for (int i = 1; i <= kLayoutNodes; ++i) {
        engine::Node::Ptr node = ringNode(i);
        if (!node) {
            continue;
        }
        engine::Vector3 p = node->getPosition();
        if (i == 1) {
            // If slot 2 was not recorded, the node keeps its own height.
            node->setPosition({p.x, s2 ? s2->y : p.y, p.z});
            node->setScale(item * kBigFactor);
        } else {
            node->setPosition({p.x, s1 ? s1->y : p.y, p.z});
            node->setScale(item);
        }
    }
}

void View3DRingModelView::playModelIdleActionLoop(ModelComponent& model) {
    std::string idle = ViewModelConst::getModelIdleAction(std::nullopt, ViewModelConst::QualityLevel::High);
    model.playAnimation({.animation = idle, .priority = kView3DRingModelViewBase, .loop = true, .sync = true, .callBack = {}});
    // Shared by all models: the pair describes the one started last.
    mAction = idle;
    mActionLoop = true;
}

engine::Vector2 View3DRingModelView::getPositionByIndex(int index) const {
    engine::Node::Ptr node = ringNode(index);
    if (!node || !mCamera) {
        return {};
    }
    // The position relative to the root: right while the root stands at the origin, as the
    // carousel scenes are laid out.
    engine::Size screen = mCtx.game().getScreenSize();
    engine::Vector2 n = mCamera->worldToScreen(node->getPosition());
    return {n.x * screen.width, n.y * screen.height};
}

void View3DRingModelView::onTouchBeganHandler(const engine::WidgetEvent& e) {
    // Follows the first finger alone; other touch ids do not move the start point.
    if (!mIsActived || e.touchId != 0) {
        return;
    }
    mBeginPoint = e.point;
    mTouchBegan = true;
}

void View3DRingModelView::onTouchMoveHandler(const engine::WidgetEvent&) {}

// Compares the end point with the start: from x 300 to x 250 is a swipe to the left. The distance
// does not matter, but an equal x does nothing, and with a single ring there is nothing to move
// to.
void View3DRingModelView::onTouchEndHandler(const engine::WidgetEvent& e) {
    if (!mIsActived) {
        return;
    }
    if (e.touchId == 0 && mTouchBegan && mRingData.size() != 1) {
        if (e.point.x > mBeginPoint.x) {
            mMoveType = MoveType::RIGHT;
            startMovePos();
        } else if (e.point.x < mBeginPoint.x) {
            mMoveType = MoveType::LEFT;
            startMovePos();
        }
    }
    mTouchBegan = false;
    // The direction holds just for the startMovePos call above, which reads it from this member.
    mMoveType.reset();
}

// Moves the row by one spacing. All targets are worked out before the first tween starts, so a
// swipe refused at either end leaves every node where it was. A swipe during a running move is
// ignored, and all of the first three slots must be known.
void View3DRingModelView::startMovePos() {
    if (mMoving || !mMoveType || !mSlots[0] || !mSlots[1] || !mSlots[2]) {
        return;
    }
    const engine::Vector2 s1 = *mSlots[0];
    const engine::Vector2 s2 = *mSlots[1];
    const engine::Vector2 s3 = *mSlots[2];
    const double raised = s2.y;
    const double normal = s1.y;
    const double spacing = getNodeSpacingX();
    const double item = mItemScale.value_or(1);
    const double big = item * kBigFactor;
    const bool left = *mMoveType == MoveType::LEFT;
    int64_t selected = 1;
    struct Step {
        engine::Node::Ptr node;
        double x, y, scale;
    };
    std::vector<Step> steps;
    for (int i = 1; i <= kRingCount; ++i) {
        engine::Node::Ptr node = ringNode(i);
        if (!node) {
            continue;
        }
        double x = node->getPosition().x;
        Step step{node, left ? x - spacing : x + spacing, normal, item};
        // Picks the ring that is about to arrive at slot 1. With slots at x 0, 100 and 200, a left
        // swipe chooses the ring in [100, 200) and a right swipe the one in [-100, 0). The
        // half-open ranges keep a ring on the border from counting for two places.
        bool chosen = left ? (s2.x <= x && x < s3.x) : (s1.x - spacing <= x && x < s1.x);
        if (chosen) {
            selected = i;
            step.scale = big;
            step.y = raised;
        }
        if (i == 1) {
            // Ring 1 marks the ends of the row. With slot 1 at 0, spacing 100 and three rings, the
            // floor is -300: ring 1 may reach -200, where ring 3 is selected, but no further. To
            // the right it may not reach slot 2, so ring 1 at 0 stays.
            double floor = -(spacing * static_cast<double>(mRingData.size()));
            if ((!left && step.x >= s2.x) || (left && step.x <= floor)) {
                return;
            }
        }
        steps.push_back(std::move(step));
    }
    // Remembered so that a tween ending after a later deactive and active is recognised as stale.
    uint64_t activation = mActivation;
    LifetimeToken life = lifetimeToken();
    for (const Step& step : steps) {
        mMoving = true;
        TweenLite::killTweenOf(step.node);
        TweenLite::to(step.node, kMoveSeconds,
                      TweenOptions{.x = step.x,
                                   .y = step.y,
                                   .scaleX = step.scale,
                                   .scaleY = step.scale,
                                   .scaleZ = step.scale,
                                   .ease = Ease::SineInOut,
                                   .onComplete = [this, life, activation, selected](const std::vector<std::any>&) {
                                       // The token is tested first because isCurrent reads this,
                                       // which may be gone. Each moved node carries this callback,
                                       // so the event is sent for each of them with the same ring.
                                       if (life.expired() || !isCurrent(activation)) {
                                           return;
                                       }
                                       mMoving = false;
                                       mCtx.globalEvents().dispatchEvent(Event::SELECTED_RING_CHANGE, selected);
                                   }});
    }
}

// Jumps to a ring without a tween and without sending SELECTED_RING_CHANGE. Ids below 2 just
// enlarge ring 1 and move nothing.
void View3DRingModelView::setSelectRingItem(int64_t ringTid) {
    double item = mItemScale.value_or(1);
    double big = item * kBigFactor;
    if (ringTid < 2) {
        if (engine::Node::Ptr node = ringNode(1)) {
            node->setScale(big);
        }
        return;
    }
    if (!mSlots[0] || !mSlots[1]) {
        return;
    }
    double spacing = getNodeSpacingX();
    double k = static_cast<double>(ringTid - 1);
    int count = static_cast<int>(mRingData.size());
    // Goes by the number of rings held, so nodes beyond that count keep their place and scale.
    for (int i = 1; i <= count && i <= kRingCount; ++i) {
        engine::Node::Ptr node = ringNode(i);
        if (!node || !mSlots[i - 1]) {
            continue;
        }
        engine::Vector3 p = node->getPosition();
        bool chosen = i == ringTid;
        double y = chosen ? mSlots[1]->y : mSlots[0]->y;
        // Shifts the recorded layout, not the present positions, so repeated calls do not drift.
        // With spacing 100 and ring 3 chosen, k is 2: ring 3 goes from 200 to 0 and ring 1 from 0
        // to -200.
        node->setPosition({mSlots[i - 1]->x - spacing * k, y, p.z});
        node->setScale(chosen ? big : item);
    }
}

void View3DRingModelView::initNodePosAndScale() {
    for (int i = 1; i <= kRingCount; ++i) {
        if (engine::Node::Ptr node = ringNode(i)) {
            engine::Vector3 p = node->getPosition();
            mSlots[i - 1] = engine::Vector2{p.x, p.y};
        }
    }
    if (engine::Node::Ptr first = ringNode(1)) {
        // The x scale of ring 1 stands for the normal size of all rings, so it must be read before
        // that node is enlarged.
        mItemScale = first->getScale().x;
    }
}

// The gap between the first two slots stands for the whole row. The 0 for unknown slots is not met
// by the movers here, since both check these slots first.
double View3DRingModelView::getNodeSpacingX() const {
    if (!mSlots[0] || !mSlots[1]) {
        return 0;
    }
    return mSlots[1]->x - mSlots[0]->x;
}

// Puts a widget on a canvas under "ui_node" of the given ring, so the panel travels with the ring
// as it moves. Nothing is added when the node or the widget is missing.
void View3DRingModelView::addRingItem(const engine::Widget::Ptr& widget, int index) {
    engine::Node::Ptr node = ringNode(index);
    engine::Node::Ptr at = node ? node->getChild(indexed("ui_node", index)) : nullptr;
    if (!at || !widget) {
        return;
    }
    engine::FaceCameraCanvas::Ptr canvas = View3DStage::canvasUnder(mCtx, at, "ringCanvas", false);
    engine::Size size = widget->getSize();
    View3DStage::setSignCanvas(*canvas, size, kPanelOrder);
    mRingItemList.push_back(canvas);
    // The canvas takes the widget's unscaled size, and the widget is centred in it: 200 by 80 puts
    // its middle at (100, 40).
    widget->setPosition(size.width / 2, size.height / 2);
    widget->setAnchorPoint({0.5, 0.5});
    widget->setScale(kPanelScale, kPanelScale);
    canvas->getWidgetRoot()->addChild(widget);
}

// Drops this view's hold on the canvases and leaves the rings as they are; active and deactive
// clear the same list.
void View3DRingModelView::removeAllRingItem() { mRingItemList.clear(); }
