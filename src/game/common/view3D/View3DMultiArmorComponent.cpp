/*
 * Shows armour pieces in numbered slots, loads them one after another from a queue, and lets one
 * piece be enlarged, turned and exchanged for another. mIsMoveAll tells the two modes apart: while
 * true, turning acts on the whole group; while false, on the piece in mClickIndex. mInitPosition
 * holds the place the enlarged piece came from, so it must be saved before that piece moves and
 * handed on at each exchange. A click or selectdClickModel() enters the single-piece mode, and
 * moveModelInitPosition() leaves it when its tween ends.
 */
#include "game/common/view3D/View3DMultiArmorComponent.h"

#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "engine/render/StageScene.h"
#include "engine/resource/Avatar.h"
#include "engine/scene/TouchShape.h"
#include "engine/ui/WidgetEvent.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

namespace {
constexpr engine::Vector3 kEnlarged{3, 3, 3};
} // namespace

View3DMultiArmorComponent::View3DMultiArmorComponent(AppContext& ctx, StageParams params)
    : View3DMultiSimpleModelComponent(ctx, std::move(params)) {
    // Set in the body, after the base constructor has run, so these values replace whatever the
    // base put there.
    mDestPosition = {-150, -400, 300};
    mBigModelScale = kEnlarged;
}

void View3DMultiArmorComponent::onLoadBornCompleteHandler(const AnimationLoadRecord& param) {
    int slot = slotOf(param.target);
    // Slot 0 means the loaded target belongs to no slot; returning here leaves the queue
    // untouched.
    if (slot == 0) {
        return;
    }
    if (engine::Node::Ptr node = slotNode(slot)) {
        getModel(slot).addToParent(node);
    }
    std::optional<ModelRecord> next;
    if (!mLoadDataQueue.empty()) {
        // The record is moved out and erased before its load starts, so each completed load takes
        // exactly one record and the chain stops when the queue is empty.
        next = std::move(mLoadDataQueue.front());
        mLoadDataQueue.erase(mLoadDataQueue.begin());
    }
    engine::Node::Ptr points = mScene ? mScene->findNode(kPointRoot) : nullptr;
    // Kept as a weak reference for the turning methods and enlargedPosition(), which must cope
    // with its being gone.
    mScenePointRoot = points;
    if (engine::Node::Ptr point = points ? points->getChild(kPointRoot + std::to_string(slot), true) : nullptr) {
        // One shape per slot: a reload replaces it.
        auto shape = point->createComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
        shape->width = kShapeWidth;
        shape->height = kShapeHeight;
        shape->depth = kShapeDepth;
        // onClickModelHandler() reads this entry to learn which slot was touched.
        shape->params["Index"] = slot;
    }
    startTime = mCtx.game().getTimer();
    if (next) {
        loadBorn(*next);
    }
}

void View3DMultiArmorComponent::turnLeft() {
    double step = mRotationAngle;
    if (mIsMoveAll) {
        if (!mSceneRoot) {
            return;
        }
        mSceneRoot->setDirection(getOffsetTurnDir(step));
        if (engine::Node::Ptr points = mScenePointRoot.lock()) {
            // The points take the same direction as the pieces, so the touch shapes on them stay
            // lined up with what is seen.
            points->setDirection(mSceneRoot->getDirection());
        }
    } else if (mClickIndex) {
        rotateOneModel(*mClickIndex, step);
        // The sum lets moveModelInitPosition() take the turning off again: two left turns and one
        // right leave one step.
        mBigModelRotateAngle += step;
    }
}

void View3DMultiArmorComponent::turnRight() {
    double step = mRotationAngle;
    if (mIsMoveAll) {
        if (!mSceneRoot) {
            return;
        }
        mSceneRoot->setDirection(getOffsetTurnDir(-step));
        if (engine::Node::Ptr points = mScenePointRoot.lock()) {
            points->setDirection(mSceneRoot->getDirection());
        }
    } else if (mClickIndex) {
        rotateOneModel(*mClickIndex, -step);
        mBigModelRotateAngle -= step;
    }
}

void View3DMultiArmorComponent::stepTo(int next) {
    // The owner is to stay within the slots; beyond them there is no piece to step to.
    if (!mClickIndex || next < 1 || next > MODEL_COUNT) {
        return;
    }
    int current = *mClickIndex;
    // Must run before mClickIndex changes, because it finds the piece to put back through that
    // index.
    moveBiggerModel(next);
    engine::Node::Ptr now = slotNode(current);
    engine::Node::Ptr then = slotNode(next);
    if (now) {
        // The outgoing piece loses its turn and its enlarged scale, so it is back to normal when
        // the group is shown again.
        now->setRotation({});
        now->setEnabled(false, true);
    }
    if (then) {
        then->setEnabled(true, true);
        then->setRotation(mDestRotation.value_or(engine::Vector3{}));
    }
    if (now) {
        now->setScale(1.0);
    }
    if (then) {
        then->setScale(kEnlarged);
    }
    mClickIndex = next;
}

void View3DMultiArmorComponent::showRightModel() {
    if (mClickIndex) {
        stepTo(*mClickIndex + 1);
    }
}

void View3DMultiArmorComponent::showLeftModel() {
    if (mClickIndex) {
        stepTo(*mClickIndex - 1);
    }
}

// Goes straight to a slot instead of a neighbour. Unlike stepTo() it also hands the automatic
// rotation from the old piece to the new one, and it scales to mBigModelScale.
void View3DMultiArmorComponent::showSelectedModel(int index) {
    if (!mClickIndex) {
        return;
    }
    int current = *mClickIndex;
    moveBiggerModel(index);
    engine::Node::Ptr now = slotNode(current);
    engine::Node::Ptr next = slotNode(index);
    if (now) {
        now->setEnabled(false, true);
        now->setRotation({});
    }
    stopBigModelAutoRotateAction(current);
    if (next) {
        next->setEnabled(true, true);
    }
    startBigModelAutoRotateAction(index);
    if (next) {
        next->setScale(mBigModelScale);
    }
    if (now) {
        now->setScale(1.0);
    }
    mClickIndex = index;
}

// Gives the enlarged place for a slot, corrected by how far its point lies from point 1. Slot 1
// has offset 0 and gets the plain destination; an offset of 10 on x moves the result by -10 *
// kPointShift. If the points are missing, the plain destination is used.
engine::Vector3 View3DMultiArmorComponent::enlargedPosition(int index) const {
    engine::Vector3 dest = destInRoot();
    engine::Node::Ptr points = mScenePointRoot.lock();
    if (!points) {
        return dest;
    }
    engine::Node::Ptr first = points->getChild(std::string(kPointRoot) + "1", true);
    engine::Node::Ptr mine = points->getChild(kPointRoot + std::to_string(index), true);
    if (!first || !mine) {
        return dest;
    }
    // Both positions are taken in the space of the points' root, so turning the group does not
    // change the offset.
    engine::Vector3 offset =
        points->worldToLocal(mine->getWorldPosition()) - points->worldToLocal(first->getWorldPosition());
    return dest - offset * kPointShift;
}

void View3DMultiArmorComponent::moveBiggerModel(int nextIndex) {
    engine::Node::Ptr now = mClickIndex ? slotNode(*mClickIndex) : nullptr;
    engine::Node::Ptr next = slotNode(nextIndex);
    if (!now || !next) {
        return;
    }
    // The order matters: the old piece returns to the saved place before that value is overwritten
    // with the new piece's place. Going from slot 2 to 3 puts piece 2 back and saves the place of
    // piece 3. If either node is missing, nothing moves.
    now->setPosition(mInitPosition);
    mInitPosition = next->getPosition();
    next->setPosition(enlargedPosition(nextIndex));
}

void View3DMultiArmorComponent::onClickModelHandler(const engine::Node::Ptr&, const engine::TouchShape& shape) {
    // Clicks count only in group mode; the flag is cleared below before the tween starts, so a
    // click during the growth is ignored.
    if (!mIsMoveAll) {
        return;
    }
    auto it = shape.params.find("Index");
    engine::Node::Ptr node = it != shape.params.end() ? slotNode(it->second) : nullptr;
    if (!node) {
        return;
    }
    // Reading the iterator is valid here: a node was found only if the entry exists.
    int index = it->second;
    mClickIndex = index;
    mInitPosition = node->getPosition();
    setIsShowOtherModel(false);
    mIsMoveAll = false;
    dispatchEvent(EventName::CLICK_MODEL_BEGIN, index);
    engine::Vector3 target = enlargedPosition(index);
    TweenLite::to(node, kTouchSeconds,
                  TweenOptions{.x = target.x,
                               .y = target.y,
                               .z = target.z,
                               .scales =
                                   std::vector<TweenScaleStep>{{kTouchSeconds, kEnlarged.x, kEnlarged.y, kEnlarged.z}},
                               .ease = Ease::SineInOut,
                               .onComplete =
                                   whileCurrent([this, index] { dispatchEvent(EventName::SHOW_SHIELD_INFO, index); })});
}

// Enlarges a piece from code instead of a click, so group mode is not required. It also clears
// mCanMove, changes the projection and leaves the movement to moveToBigPlace().
void View3DMultiArmorComponent::selectdClickModel(int index) {
    engine::Node::Ptr node = slotNode(index);
    if (!node) {
        return;
    }
    mClickIndex = index;
    mInitPosition = node->getPosition();
    setIsShowOtherModel(false);
    mIsMoveAll = false;
    mCanMove = false;
    dispatchEvent(EventName::CLICK_MODEL_BEGIN, index);
    setOrthographic(true, false);
    moveToBigPlace(index);
}

void View3DMultiArmorComponent::onTouchEndHandler(const engine::WidgetEvent&) { mTouchBegin = false; }

void View3DMultiArmorComponent::onTouchBeganHandler(const engine::WidgetEvent& e) {
    // A second finger neither replaces the stored point nor stops the tween.
    if (e.touchId != 0) {
        return;
    }
    mLastTouchPos = e.point;
    mTouchBegin = true;
    stopTween();
}

// Adds to the present bearing, so a negative angle undoes an equal positive one.
void View3DMultiArmorComponent::rotateOneModel(int index, double angle) {
    if (engine::Node::Ptr node = slotNode(index)) {
        node->setBearing(node->getBearing() + angle);
    }
}

void View3DMultiArmorComponent::moveModelInitPosition() {
    if (mIsMoveAll || !mClickIndex) {
        return;
    }
    int index = *mClickIndex;
    stopBigModelAutoRotateAction(index);
    TweenLite::to(slotNode(index), kBackSeconds,
                  TweenOptions{.x = mInitPosition.x,
                               .y = mInitPosition.y,
                               .z = mInitPosition.z,
                               .rotation = 0.0,
                               .scales = std::vector<TweenScaleStep>{{kGrowSeconds, 1, 1, 1}},
                               .ease = Ease::SineInOut,
                               .onComplete = whileCurrent([this] {
                                   // Group mode returns only when the piece has arrived, so until
                                   // then clicks stay ignored and turning still acts on this
                                   // piece.
                                   setIsShowOtherModel(true);
                                   mIsMoveAll = true;
                                   dispatchEvent(EventName::DO_TWEEN_MODEL_END);
                               })});
    // Takes off the turning summed by turnLeft() and turnRight(), then clears the sum so that the
    // next piece is not turned back by an old angle.
    rotateOneModel(index, -mBigModelRotateAngle);
    mBigModelRotateAngle = 0;
}

// Acts on material 0 of the slot's avatar. Without an avatar or that material the request is
// dropped, not remembered, so it has to be made once the piece has loaded.
void View3DMultiArmorComponent::setArmorGrey(int index, bool enable) {
    if (index < 1 || index > MODEL_COUNT) {
        return;
    }
    engine::Avatar* a = getModel(index).getAvatar();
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
