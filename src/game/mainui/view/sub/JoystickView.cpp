/*
 * Turns touches on the stick into BEGAN, MOVE and STOP events on JoystickManager. A touch-down
 * places the base and knob, moves only store a direction and queue knob positions, and the frame
 * update publishes, so the event rate follows frames and not touch events. While the keyboard is
 * in use, the touch handlers leave the stick alone. The same touches also time the double tap and
 * the hold that ask to leave the campfire dance.
 */
#include "game/mainui/view/sub/JoystickView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/Input.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campHall/CampHallEvents.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/mainui/model/JoystickManager.h"

namespace {
JoystickManager& joystick() { return app().modules().get<JoystickManager>(); }
bool dancing() { return app().modules().get<CampfireDanceManager>().getRoleIsDanceing(); }
// Clamps into [lo, hi]; an area narrower than the base keeps its lower bound.
double clampTo(double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); }
} // namespace

void JoystickView::configUI() {
    mKnob = getWidget("imgJoyStick");
    mBase = getWidget("imgJoyStickBg");
    mActiveArea = getWidget("conActiveArea");
    mJoystick = getWidget("conJoystick");
    mEventArea = getWidget("conEventArea");
    mBase->setParam("scale_disabled", int64_t{1});
    // Knob and base rest positions are read before any touch moves them; resetJoyStick later
    // returns both widgets to these.
    mDrag.setKnob(mKnob);
    mOrginPos = HudStickDrag::originOf(*mKnob);
    mOrginPosBg = HudStickDrag::originOf(*mBase);
    mDrag.clear();
    mMoveDir = {};
    mLastPos = mOrginPos;
}

void JoystickView::active(const ViewArgs& args) {
    View::active(args);
    mTouchTimeList.clear();
}

bool JoystickView::deactive() {
    stopMonitorDance();
    // A drag under way ends as if the finger were lifted, and its stop goes out now.
    const engine::WidgetEvent none{};
    onTouchEndedHandler(none);
    onTouchLeavedHandler(none);
    // Releasing the drag leaves its was-moving flag set, so this extra tick sends STOP if the role
    // was being driven and nothing otherwise.
    update(0);
    return View::deactive();
}

void JoystickView::dtor() {
    // Cancels a pending hold first, since its callback is meant to run on this view.
    stopMonitorDance();
    View::dtor();
}

void JoystickView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&JoystickView::onTouchBeginHandler>(mActiveArea, engine::WidgetEvents::TouchBegan);
    bindEvent<&JoystickView::onTouchMovedHandler>(mActiveArea, engine::WidgetEvents::TouchMoved);
    bindEvent<&JoystickView::onTouchEndedHandler>(mActiveArea, engine::WidgetEvents::TouchEnded);
    bindEvent<&JoystickView::onTouchLeavedHandler>(mActiveArea, engine::WidgetEvents::TouchLeaved);
}

void JoystickView::onTouchBeginHandler(const engine::WidgetEvent& e) {
    if (joystick().getIsUsingKeyBoard()) {
        return;
    }
    mDrag.press();
    // The base stays whole inside the touch area; x is measured from the screen's left edge.
    const engine::Vector2 half = HudStickDrag::screenSizeOf(*mBase) / 2;
    const engine::Vector2 areaAt = HudStickDrag::originOf(*mActiveArea);
    const engine::Vector2 area = HudStickDrag::screenSizeOf(*mActiveArea);
    // The centre is kept half a base away from the edges: with a half-width of 100 and an area 600
    // wide, a finger at 30 gives 100 and one at 580 gives 500.
    mMoveBeginPos = {clampTo(e.point.x, half.x, area.x - half.x),
                     clampTo(e.point.y, areaAt.y + half.y, areaAt.y + area.y - half.y)};
    const engine::Vector2 baseAt = mMoveBeginPos - half;
    HudStickDrag::placeOrigin(*mBase, baseAt);
    // baseAt + half is the clamped centre again; taking off half the knob's size gives the corner
    // that centres the knob on the base.
    HudStickDrag::placeOrigin(*mKnob, baseAt + half - HudStickDrag::screenSizeOf(*mKnob) / 2);
    joystick().setIsUsingMouse(true);
    joystick().dispatchEvent(JoystickManager::LocalEvent::BEGAN, JoystickManager::JoystickPoint{0, e.point});
    checkExitDance();
}

// Runs on each accepted touch-down. The list keeps the previous time and the new one, so taps at
// 5000 and 5800 are 800 ms apart and ask to leave, while a gap of exactly 1000 does not.
void JoystickView::checkExitDance() {
    if (mTouchTimeList.size() > 1) {
        mTouchTimeList.erase(mTouchTimeList.begin(), mTouchTimeList.end() - 1);
    }
    mTouchTimeList.push_back(app().game().getTimer());
    const bool dance = dancing();
    if (dance && mTouchTimeList.size() == 2 && mTouchTimeList[1] - mTouchTimeList[0] < kDoubleTapMs) {
        app().globalEvents().dispatchEvent(Event::CAMP_FIRE_DANCE_REQUEST_EXIT);
    }
    stopMonitorDance();
    if (dance) {
        mWaitExitDanceTimerId = app().game().timer().delayCallback(
            kHoldSeconds,
            [](JoystickView& self) {
                // The timer has fired, so its id is forgotten before the event goes out; a later
                // stopMonitorDance then has nothing to cancel.
                self.mWaitExitDanceTimerId = 0;
                AppContext::current().globalEvents().dispatchEvent(Event::CAMP_FIRE_DANCE_REQUEST_EXIT);
            },
            this);
    }
}

void JoystickView::stopMonitorDance() {
    if (mWaitExitDanceTimerId != 0) {
        app().game().timer().stopDelayCallback(mWaitExitDanceTimerId);
        mWaitExitDanceTimerId = 0;
    }
}

void JoystickView::onTouchMovedHandler(const engine::WidgetEvent& e) {
    mJoystick->setVisible(true);
    if (joystick().getIsUsingKeyBoard()) {
        return;
    }
    const engine::Vector2 p = e.point;
    if (!mDrag.isAccepted()) {
        // Moves are ignored until one lies inside mEventArea. That move starts the drag with a
        // clean direction and is then handled like the ones after it.
        if (!mDrag.accept(*mEventArea, p)) {
            return;
        }
        mMoveDir = {};
        mLastPos = mOrginPos;
    }
    if (p == mLastPos) {
        return;
    }
    mDrag.checkDeadZone(p);
    // The knob stays within the base: on the circle of (base radius - knob radius) at most.
    const double radius = (HudStickDrag::screenSizeOf(*mBase).x - HudStickDrag::screenSizeOf(*mKnob).x) / 2;
    engine::Vector2 clamped = p;
    const engine::Vector2 off = p - mMoveBeginPos;
    const double dist = off.length();
    // With a base 200 wide and a knob 80 wide the radius is 60: a finger 120 from the centre has
    // its offset halved to 60, one at 40 keeps its own point.
    if (dist > radius) {
        clamped = mMoveBeginPos + off * (radius / dist);
    }
    const engine::Vector2 scale = mKnob->getScreenScale();
    const engine::Vector2 anchor{mKnob->getAnchorPoint().x * mKnob->getSize().width * scale.x,
                                 mKnob->getAnchorPoint().y * mKnob->getSize().height * scale.y};
    // The trail wants top-left corners, so the anchor offset is taken off the point; negative
    // coordinates are raised to 0.
    engine::Vector2 target = clamped - anchor;
    target.x = std::max(target.x, 0.0);
    target.y = std::max(target.y, 0.0);
    mDrag.pushTrail(target);
    // A finger on the base centre gives no direction: a zero vector.
    mMoveDir = (clamped - mMoveBeginPos).normalized();
    mLastPos = p;
}

void JoystickView::onTouchEndedHandler(const engine::WidgetEvent&) { endTouch(true); }

void JoystickView::onTouchLeavedHandler(const engine::WidgetEvent&) { endTouch(false); }

// The hold is cancelled even in keyboard mode, hence before the check. The trail must be emptied
// before resetJoyStick, or a queued position would move the knob again. When the finger only
// leaves the area, the drag stays accepted, so further moves need not enter mEventArea again. STOP
// is not sent here but by the next update.
void JoystickView::endTouch(bool forgetAccept) {
    stopMonitorDance();
    if (joystick().getIsUsingKeyBoard()) {
        return;
    }
    mDrag.release(forgetAccept);
    mMoveDir = {};
    mLastPos = mOrginPos;
    resetJoyStick();
    joystick().setIsUsingMouse(false);
}

void JoystickView::resetJoyStick() {
    HudStickDrag::placeOrigin(*mKnob, mOrginPos);
    HudStickDrag::placeOrigin(*mBase, mOrginPosBg);
}

void JoystickView::update(double dt) {
    View::update(dt);
    const bool inputOn = app().game().input().isEnabled();
    // If input was switched off during a drag, endTouch runs inside tick before the step, so this
    // same frame already sends STOP.
    switch (mDrag.tick(inputOn, [this] { endTouch(true); })) {
    case HudStickDrag::Tick::Drive:
        // Up on the screen is forward, +z.
        joystick().dispatchEvent(JoystickManager::LocalEvent::MOVE,
                                 JoystickManager::JoystickPoint{0, {mMoveDir.x, -mMoveDir.y}});
        break;
    case HudStickDrag::Tick::Stop: joystick().dispatchEvent(JoystickManager::LocalEvent::STOP); break;
    case HudStickDrag::Tick::Idle: break;
    }
}

void JoystickView::setJoystickAlpha(double alpha) {
    mBase->setOpacity(alpha);
    mKnob->setOpacity(alpha);
}
