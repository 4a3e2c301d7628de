/*
 * Scrolls content by moving an inner container to the negated scroll offset. Code, animated
 * scrolls, drags and glides all change the offset through setScrollOffset, which clamps it, places
 * the container and sends the events. A drag remembers the offset change of its last move; on
 * release that becomes a velocity, and a ScrollGlide action calls back into glideStep until the
 * motion dies out or hits an edge.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/actions/Action.h"
#include "engine/actions/ActionTarget.h"

namespace engine {

ScrollView::ScrollView(std::string name) : Widget(std::move(name)) {
    setTouchEnabled(true);
    adoptInner(Widget::create());
}

// The container hangs on the view itself through the own-child calls, because the view's addChild
// and removeChild forward to the container. A previous container is detached first.
void ScrollView::adoptInner(const Ptr& inner) {
    if (mInner) {
        removeOwnChild(mInner);
    }
    mInner = inner;
    mInner->setAnchorPoint({0, 0});
    addOwnChild(mInner, std::nullopt);
    placeInner();
}

void ScrollView::cloneChildrenInto(Widget& copy) const { static_cast<ScrollView&>(copy).adoptInner(mInner->clone()); }

void ScrollView::addChild(const Ptr& child) { mInner->addChild(child); }

void ScrollView::removeChild(const Ptr& child) { mInner->removeChild(child); }

void ScrollView::removeAllChildren() { mInner->removeAllChildren(); }

// Shrinking the content can leave the offset out of range, so it is clamped again: with a view 100
// high and content cut from 300 to 250, an offset of 200 becomes 150. The extra onScrolled reports
// the new size even when the offset stays, so the hook can run twice.
void ScrollView::setInnerContainerSize(Size s) {
    mInner->setSize(s);
    setScrollOffset(mOffset);
    onScrolled();
}

Vector2 ScrollView::getMaxScrollOffset() const {
    Size in = mInner->getSize(), view = getSize();
    return {std::max(0.0, in.width - view.width), std::max(0.0, in.height - view.height)};
}

bool ScrollView::scrollsAlong(bool horizontal) const {
    const Vector2 most = getMaxScrollOffset();
    if (horizontal) {
        return (mDirection == Direction::Horizontal || mDirection == Direction::Both) && most.x > 0;
    }
    return (mDirection == Direction::Vertical || mDirection == Direction::Both) && most.y > 0;
}

void ScrollView::setScrollOffset(Vector2 offset) {
    Vector2 most = getMaxScrollOffset();
    Vector2 to{std::clamp(offset.x, 0.0, most.x), std::clamp(offset.y, 0.0, most.y)};
    // An unchanged offset sends no events, but the container is still placed, since it may be
    // newly adopted.
    if (to == mOffset) {
        placeInner();
        return;
    }
    // The offset and the container are updated before the hook and the events, so handlers see the
    // new position.
    mOffset = to;
    placeInner();
    onScrolled();
    emit({.name = WidgetEvents::Scrolling});
    if (most.y > 0 && mOffset.y >= most.y) {
        emit({.name = WidgetEvents::ScrollToBottom});
    }
}

namespace {

// Moves a scroll view's offset to a value.
class ScrollOffsetTo : public IntervalAction {
public:
    ScrollOffsetTo(double duration, Vector2 to) : IntervalAction(duration), mTo(to) {}
    void update(const ActionRun& run, double p) override {
        static_cast<ScrollView&>(run.target).setScrollOffset({lerp(mFrom.x, mTo.x, p), lerp(mFrom.y, mTo.y, p)});
    }

protected:
    // The starting offset is read when the action starts, not when it is created.
    void start(ActionTarget& t) override { mFrom = static_cast<ScrollView&>(t).getScrollOffset(); }

private:
    Vector2 mFrom;
    Vector2 mTo;
};

} // namespace

void ScrollView::scrollTo(Vector2 offset, bool animated) {
    if (!animated) {
        setScrollOffset(offset);
        return;
    }
    // Evenly towards the offset the view can take, not past its edge.
    const Vector2 most = getMaxScrollOffset();
    const Vector2 to{std::clamp(offset.x, 0.0, most.x), std::clamp(offset.y, 0.0, most.y)};
    if (mAutoScrollSpeed <= 0) {
        runAction(std::make_unique<ScrollOffsetTo>(kScrollTime, to));
        return;
    }
    const double distance = std::hypot(to.x - mOffset.x, to.y - mOffset.y);
    if (distance == 0) {
        setScrollOffset(to);
        return;
    }
    // A distance of 840 at speed 7 takes 840 / (7 * 60) = 2 seconds. Measuring to the clamped
    // target keeps an unreachable stretch from adding to the time.
    runAction(std::make_unique<ScrollOffsetTo>(distance / (mAutoScrollSpeed * kGlideFrameRate), to));
}

// Drives a glide until the view says it is over.
class ScrollGlide : public Action {
public:
    // The length isn't known ahead, as it depends on the decay and the edges; glideStep decides
    // the end.
    double duration() const override { return std::numeric_limits<double>::infinity(); }
    double step(const ActionRun& run, double dt) override {
        if (mDone) {
            return dt;
        }
        if (!static_cast<ScrollView&>(run.target).glideStep(dt)) {
            mDone = true;
            return dt;
        }
        return 0;
    }
    bool done() const override { return mDone; }
    void restart() override { mDone = false; }

private:
    bool mDone = false;
};

void ScrollView::onTouchBegan(const TouchInfo& t) {
    stopAutoScroll();
    mLastMove = {};
    mLetGo = false;
    Widget::onTouchBegan(t);
}

void ScrollView::onTouchEnded(const TouchInfo& t, bool inside) {
    // The base class was already told of a cancel when the touch left, so the release is
    // swallowed.
    if (mLetGo) {
        mLetGo = false;
        return;
    }
    // A last move of 5 units gives 300 units a second. It is read before the base handler runs and
    // mLastMove is cleared.
    const Vector2 v{mLastMove.x * kGlideFrameRate, mLastMove.y * kGlideFrameRate};
    mLastMove = {};
    Widget::onTouchEnded(t, inside);
    if (mInertia && std::hypot(v.x, v.y) >= kGlideStopSpeed && actionManager()) {
        stopAutoScroll();
        mGlideVelocity = v;
        mGlide = runAction(std::make_unique<ScrollGlide>());
    }
}

void ScrollView::onTouchCancelled(const TouchInfo& t) {
    mLastMove = {};
    if (mLetGo) {
        mLetGo = false;
        return;
    }
    Widget::onTouchCancelled(t);
}

// Stops just the glide; an action started by scrollTo is not recorded in mGlide and runs on.
void ScrollView::stopAutoScroll() {
    if (!mGlide) {
        return;
    }
    const ActionId id = *mGlide;
    mGlide.reset();
    mGlideVelocity = {};
    stopAction(id);
}

bool ScrollView::glideStep(double dt) {
    if (!mGlide) {
        return false;
    }
    // Exponential decay makes the slowdown independent of the step length. At rate 4 and dt 1/60
    // the factor is about 0.936, so 300 falls to about 281 and moves the content about 4.7 units.
    const double keep = std::exp(-mDeceleration * std::max(dt, 0.0));
    mGlideVelocity = {mGlideVelocity.x * keep, mGlideVelocity.y * keep};
    const Vector2 before = mOffset;
    setScrollOffset({mOffset.x + mGlideVelocity.x * dt, mOffset.y + mGlideVelocity.y * dt});
    // A step of no time moves nothing and must not count as hitting an edge.
    const bool stuck = dt > 0 && mOffset == before;
    if (stuck || std::hypot(mGlideVelocity.x, mGlideVelocity.y) < kGlideStopSpeed) {
        endGlide();
        return false;
    }
    return true;
}

// The glide state is cleared before the event, so a handler already sees the view at rest.
void ScrollView::endGlide() {
    mGlide.reset();
    mGlideVelocity = {};
    emit({.name = WidgetEvents::AutoScrollEnded});
}

void ScrollView::placeInner() { mInner->setPosition({-mOffset.x, -mOffset.y}); }

void ScrollView::onSizeChanged() {
    setScrollOffset(mOffset);
    onScrolled();
}

void ScrollView::onTouchMoved(const TouchInfo& t, bool inside) {
    if (mLetGo) {
        return;
    }
    Vector2 scale = getScreenScale();
    // Screen distances become content units: 30 at scale 2 is 15. A zero scale counts as no
    // movement instead of dividing by zero.
    Vector2 d{scale.x != 0 ? (t.point.x - t.previous.x) / scale.x : 0,
              scale.y != 0 ? (t.point.y - t.previous.y) / scale.y : 0};
    Vector2 to = mOffset;
    if (mDirection == Direction::Horizontal || mDirection == Direction::Both) {
        to.x -= d.x;
    }
    if (mDirection == Direction::Vertical || mDirection == Direction::Both) {
        to.y -= d.y;
    }
    const Vector2 before = mOffset;
    setScrollOffset(to);
    // Taken from the clamped offset, so a drag pushing against an edge leaves no speed for a
    // glide.
    mLastMove = {mOffset.x - before.x, mOffset.y - before.y};
    Widget::onTouchMoved(t, inside);
    if (!inside && !mTouchOutside) {
        mLetGo = true;
        mLastMove = {};
        // The base version is called directly because this class's own override would clear
        // mLetGo, and later moves would drag again.
        Widget::onTouchCancelled(t);
    }
}

} // namespace engine
