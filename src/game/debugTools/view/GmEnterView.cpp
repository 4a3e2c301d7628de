/*
 * Turns touches on btnGm into a press, a drag or a click. A press makes the button opaque, moves
 * reported by the touch area under it drag it, and its release starts the delayed fade back and
 * slides the button to an edge; a click without a drag asks for the GM console through a global
 * event. mHeld pairs each press with one release, while mDragged outlives that release until the
 * area's own end event. The fade and the slide share one button, and starting either kills the
 * tween already running on it.
 */
#include "game/debugTools/view/GmEnterView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GameScene.h"
#include "core/global/GlobalEventSet.h"
#include "game/debug/DebugEvents.h"

// For example, a 100 by 100 button at (700, 50) in a 1000 by 600 area has gaps of 200 to the right
// and 50 to the top, so it goes to (700, 10). The other axis keeps its clamped value and gets no
// margin.
engine::Vector2 GmEnterView::fixBtnPos(double x, double y, double w, double h, double areaW, double areaH) {
    x = std::max(x, 0.0);
    if (x + w > areaW) {
        x = areaW - w;
    }
    y = std::max(y, 0.0);
    if (y + h > areaH) {
        y = areaH - h;
    }
    // A centre on the middle line counts as the high side.
    const bool left = x + w / 2 < areaW / 2;
    const bool top = y + h / 2 < areaH / 2;
    const double gx = left ? x : areaW - x - w;
    const double gy = top ? y : areaH - y - h;
    if (gx > gy) {
        y = top ? kEdgeMargin : areaH - h - kEdgeMargin;
    } else {
        x = left ? kEdgeMargin : areaW - w - kEdgeMargin;
    }
    return {x, y};
}

void GmEnterView::configUI() {
    mArea = getWidget("touchArea");
    mBtn = getWidget("btnGm");
    // Later positions are those of the button's top-left corner.
    const engine::Vector2 at = mBtn->getScreenPosition();
    mBtn->setAlignment(engine::Widget::HAlign::Left, engine::Widget::VAlign::Top);
    mBtn->setScreenPosition(at);
    // The area under the button sees the moves of the touch the button took.
    mBtn->setSwallowTouches(false);
    // The button's own tweens stop every tween of it: the global press zoom would be cut
    // half-way and the snap measured on a zoomed button.
    mBtn->setParam("scale_disabled", int64_t{1});
}

void GmEnterView::active(const ViewArgs& args) {
    View::active(args);
    fadeTo(kRestAlpha);
}

bool GmEnterView::deactive() {
    // Ends the pending timer and tween, so neither touches the button after the view closes.
    if (mFadeTimer != 0) {
        theGame().timer().killTimer(mFadeTimer);
        mFadeTimer = 0;
    }
    TweenLite::killTweenOf(mBtn);
    return View::deactive();
}

void GmEnterView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&GmEnterView::onBtnTouchBegan>(mBtn, engine::WidgetEvents::TouchBegan);
    // A touch can end in several ways; mHeld lets onBtnRelease act on the first of them only.
    bindEvent<&GmEnterView::onBtnRelease>(mBtn, engine::WidgetEvents::TouchEnded);
    bindEvent<&GmEnterView::onBtnRelease>(mBtn, engine::WidgetEvents::TouchLeaved);
    bindEvent<&GmEnterView::onBtnRelease>(mBtn, engine::WidgetEvents::TouchCancelled);
    bindEvent<&GmEnterView::onBtnClick>(mBtn, engine::WidgetEvents::Clicked);
    bindEvent<&GmEnterView::onAreaMoved>(mArea, engine::WidgetEvents::TouchMoved);
    auto undrag = [this](const engine::WidgetEvent&) { mDragged = false; };
    bindEvent(mArea, engine::WidgetEvents::TouchEnded, undrag);
    bindEvent(mArea, engine::WidgetEvents::TouchLeaved, undrag);
    bindEvent(mArea, engine::WidgetEvents::TouchCancelled, undrag);
    bindEvent(getWidget("btnStats"), engine::WidgetEvents::Clicked,
              [](const engine::WidgetEvent&) { theGame().scene().toggleDebugHud(); });
}

void GmEnterView::fadeTo(double alpha) {
    TweenLite::killTweenOf(mBtn);
    TweenOptions o;
    o.alpha = alpha;
    TweenLite::to(mBtn, kFadeSeconds, std::move(o));
}

void GmEnterView::onBtnTouchBegan() {
    if (mHeld) {
        return;
    }
    mHeld = true;
    if (mFadeTimer != 0) {
        theGame().timer().killTimer(mFadeTimer);
        mFadeTimer = 0;
    }
    fadeTo(1);
}

void GmEnterView::onBtnRelease() {
    if (!mHeld) {
        return;
    }
    mHeld = false;
    // The fade starts 3 seconds later, well after the 0.25 second slide, so its kill of the
    // button's tweens cuts no slide short.
    if (mFadeTimer == 0) {
        mFadeTimer = theGame().timer().delayCallback(
            kFadeBackDelay,
            [](GmEnterView& self) {
                self.mFadeTimer = 0;
                self.fadeTo(kRestAlpha);
            },
            this);
    }
    snap();
}

void GmEnterView::onAreaMoved(const engine::WidgetEvent& e) {
    if (!mHeld) {
        return;
    }
    mDragged = true;
    // Centres the button under the finger. The size is multiplied by the screen scale because the
    // position is in screen units: a width of 80 at scale 1.5 shifts x by 60.
    const engine::Size size = mBtn->getSize();
    const engine::Vector2 scale = mBtn->getScreenScale();
    mBtn->setScreenPosition({e.point.x - size.width * scale.x / 2, e.point.y - size.height * scale.y / 2});
}

void GmEnterView::onBtnClick() {
    if (mDragged) {
        return;
    }
    theGame().ctx().globalEvents().dispatchEvent(Event::DEBUG_OPEN_DEBUG_VIEW);
}

void GmEnterView::snap() {
    const engine::Vector2 at = mBtn->getScreenPosition();
    const engine::Vector2 btnScale = mBtn->getScreenScale();
    const engine::Vector2 areaScale = mArea->getScreenScale();
    const engine::Size btn = mBtn->getSize();
    const engine::Size area = mArea->getSize();
    const engine::Vector2 to = fixBtnPos(at.x, at.y, btn.width * btnScale.x, btn.height * btnScale.y,
                                         area.width * areaScale.x, area.height * areaScale.y);
    // The snap is worked out in screen units, but the tween is given coordinates local to the
    // area.
    const engine::Vector2 local = mArea->convertFromScreen(to);
    TweenLite::killTweenOf(mBtn);
    TweenOptions o;
    o.x = local.x;
    o.y = local.y;
    TweenLite::to(mBtn, kMoveSeconds, std::move(o));
}
