/*
 * Gives the stick and slider views a common drag state and knob trail. Touch handlers change the
 * flags and queue knob positions, a timer places one queued position per tick, and the frame step
 * turns the flags into Drive, a single Stop, or Idle. The knob must be set before a dead-zone
 * check, because that check measures from its rest position.
 */
#include "game/mainui/view/sub/HudStickDrag.h"

#include "core/framework/View.h"

// The rest position is measured here, so call this while the knob still stands at its layout
// place.
void HudStickDrag::setKnob(engine::Widget::Ptr knob) {
    mKnob = std::move(knob);
    mRestPos = originOf(*mKnob);
}

void HudStickDrag::clear() {
    stopTrail();
    mStartMove = false;
    mWasMove = false;
    mAcceptMove = false;
}

void HudStickDrag::press() {
    mView.enableUpdate(true);
    mAcceptMove = false;
}

bool HudStickDrag::accept(const engine::Widget& area, engine::Vector2 point) {
    if (mAcceptMove || !area.containsScreenPoint(point)) {
        return false;
    }
    mAcceptMove = true;
    mStartMove = false;
    return true;
}

void HudStickDrag::checkDeadZone(engine::Vector2 point) {
    if (!mStartMove && (point - mRestPos).length() > kMinRadius) {
        mStartMove = true;
    }
}

void HudStickDrag::pushTrail(engine::Vector2 knobOrigin) {
    // Eleven positions at most: a twelfth drops the oldest, so the knob cannot lag further behind
    // the finger.
    if (mTrail.size() >= kMaxTrail) {
        mTrail.pop_front();
    }
    mTrail.push_back(knobOrigin);
    if (mTrailTimer == 0) {
        mTrailTimer = mView.setTimer(kTrailPeriod, [this] { drain(); });
    }
}

void HudStickDrag::stopTrail() {
    mTrail.clear();
    if (mTrailTimer != 0) {
        mView.killTimer(mTrailTimer);
        mTrailTimer = 0;
    }
}

void HudStickDrag::release(bool forgetAccept) {
    mStartMove = false;
    if (forgetAccept) {
        mAcceptMove = false;
    }
    // Queued positions go too, or the timer would pull the knob off the place the view returns it
    // to.
    stopTrail();
}

HudStickDrag::Tick HudStickDrag::step() {
    if (mStartMove) {
        mWasMove = true;
        return Tick::Drive;
    }
    // mWasMove outlives the steering by one step, which is what makes Stop come out exactly once.
    if (mWasMove) {
        mWasMove = false;
        mView.enableUpdate(false);
        return Tick::Stop;
    }
    return Tick::Idle;
}

void HudStickDrag::drain() {
    if (mTrail.empty() || !mKnob) {
        return;
    }
    placeOrigin(*mKnob, mTrail.front());
    mTrail.pop_front();
}

engine::Vector2 HudStickDrag::originOf(const engine::Widget& w) { return w.convertToScreen({0, 0}); }

void HudStickDrag::placeOrigin(engine::Widget& w, engine::Vector2 origin) {
    const engine::Vector2 size = screenSizeOf(w);
    const engine::Vector2 anchor = w.getAnchorPoint();
    // The widget is placed by its anchor: origin 200, width 100 and anchor 0.5 give 250.
    w.setScreenPosition({origin.x + anchor.x * size.x, origin.y + anchor.y * size.y});
}

engine::Vector2 HudStickDrag::screenSizeOf(const engine::Widget& w) {
    const engine::Vector2 scale = w.getScreenScale();
    return {w.getSize().width * scale.x, w.getSize().height * scale.y};
}
