/*
 * Keeps a floating panel beside its anchor widget and inside the screen, and closes the tip on a
 * touch elsewhere. active() takes the anchor from the open arguments, lets setData() fill the
 * panel and only then places it, since placing reads the panel's size. place(), setTipsPos() and
 * setPos() each work out a wished rectangle in screen coordinates and hand it to moveInside(),
 * which clamps it, moves the panel and calls onPlaced(). configUI() has to run first, because it
 * finds the panel they all use.
 */
#include "game/tip/view/TipsBaseView.h"

#include <algorithm>
#include <cmath>

#include "core/common/AppContext.h"
#include "engine/Engine.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetEvent.h"

namespace {

engine::Size screenSize() { return AppContext::current().engine().uiSystem().getScreenSize(); }

} // namespace

engine::Rect TipsBaseView::screenRectOf(const engine::Widget& widget) {
    const engine::Size size = widget.getSize();
    // Two opposite corners are converted and then sorted, since an axis may run the other way on
    // the screen: corners (10, 300) and (110, 260) give x 10, y 260, width 100, height 40.
    const engine::Vector2 a = widget.convertToScreen({0, 0});
    const engine::Vector2 b = widget.convertToScreen({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void TipsBaseView::configUI() {
    mPanel = getWidget("imgBg");
    // The screen-sized root hears every touch that misses the panel and lets it through.
    getUI()->setTouchEnabled(true);
    getUI()->setSwallowTouches(false);
}

// Does nothing, so a modal request leaves the touch settings of configUI() as they are.
void TipsBaseView::setModal(bool, bool, std::optional<double>) {}

void TipsBaseView::onTouchAnywhere(engine::Vector2 point) {
    if (!isShow() || screenRectOf(*mPanel).containsPoint(point)) {
        return;
    }
    // A touch on the anchor leaves the tip open; an anchor that has since been destroyed no longer
    // counts.
    if (const auto anchor = mAnchor.lock(); anchor && screenRectOf(*anchor).containsPoint(point)) {
        return;
    }
    close();
}

void TipsBaseView::active(const ViewArgs& args) {
    View::active(args);
    // Forgets the anchor of an earlier opening, so that opening without one centres the panel.
    mAnchor.reset();
    if (const auto* anchor = args.find<std::shared_ptr<engine::Widget>>(0); anchor && *anchor) {
        mAnchor = *anchor;
    }
    mEmpty = !setData(args);
    mPanel->setVisible(!mEmpty);
    place();
    mTouchOutside = getUI()->connect(engine::WidgetEvents::TouchBegan,
                                     [this](const engine::WidgetEvent& e) { onTouchAnywhere(e.point); });
}

bool TipsBaseView::deactive() {
    const bool was = View::deactive();
    mTouchOutside = {};
    mAnchor.reset();
    return was;
}

engine::Rect TipsBaseView::getPanelScreenRect() const { return screenRectOf(*mPanel); }

void TipsBaseView::place() {
    const engine::Size screen = screenSize();
    const engine::Rect panel = getPanelScreenRect();
    const std::shared_ptr<engine::Widget> anchor = mAnchor.lock();
    if (!anchor) {
        moveInside({(screen.width - panel.width) / 2, (screen.height - panel.height) / 2, panel.width, panel.height});
        return;
    }
    const engine::Rect at = screenRectOf(*anchor);
    // Below the anchor, left edges level, so that the buttons beside it stay free; flipped above
    // it where the screen is short below.
    double y = at.getMaxY();
    // With a screen 640 high, an anchor from 500 to 540 and a panel of 200, 740 is too low and 300
    // fits, so y becomes 300. Where neither side has room the panel stays below and moveInside()
    // pushes it up over the anchor.
    if (y + panel.height > screen.height && at.y - panel.height >= 0) {
        y = at.y - panel.height;
    }
    double x = at.x;
    if (x + panel.width > screen.width) {
        x = at.getMaxX() - panel.width;
    }
    moveInside({x, y, panel.width, panel.height});
}

void TipsBaseView::setTipsPos(const TipsHelper::TipsPos& pos) {
    using H = engine::Widget::HAlign;
    using V = engine::Widget::VAlign;
    const engine::Rect panel = getPanelScreenRect();
    double x = pos.x + pos.a;
    double y = pos.y + pos.b;
    if (pos.hAlign == static_cast<int>(H::Center)) {
        x -= panel.width / 2;
    } else if (pos.hAlign == static_cast<int>(H::Right)) {
        x -= panel.width;
    }
    if (pos.vAlign == static_cast<int>(V::Center)) {
        y -= panel.height / 2;
    } else if (pos.vAlign == static_cast<int>(V::Bottom)) {
        y -= panel.height;
    }
    moveInside({x, y, panel.width, panel.height});
}

void TipsBaseView::setPos(double x, double y) {
    const engine::Rect panel = getPanelScreenRect();
    moveInside({x, y, panel.width, panel.height});
}

void TipsBaseView::moveInside(engine::Rect rect) {
    const engine::Size screen = screenSize();
    // The inner max keeps the upper bound from falling under 0, which std::clamp does not allow; a
    // panel wider than the screen starts at 0.
    const double x = std::clamp(rect.x, 0.0, std::max(0.0, screen.width - rect.width));
    const double y = std::clamp(rect.y, 0.0, std::max(0.0, screen.height - rect.height));
    const engine::Rect now = getPanelScreenRect();
    const engine::Vector2 at = mPanel->getScreenPosition();
    // Moves by the difference, as the widget's position need not be its top-left corner: position
    // 200 with the left edge at 150 and a wished 180 gives 230.
    mPanel->setScreenPosition({at.x + x - now.x, at.y + y - now.y});
    onPlaced();
}
