/*
 * Frames a target widget by attaching two overlays directly to it as children, so they follow the
 * target and use its local coordinates. show detaches the overlays from the last target, places
 * them on the new one and applies the requested raise; deactive detaches them again. The clones
 * are made on first use and kept, so order and top-most flag must be cleared on each reuse.
 */
#include "game/guide/view/GuideEffectView.h"

#include <string>

#include "engine/ui/Widget.h"
#include "game/guide/view/GuideGeometry.h"

void GuideEffectView::configUI() {
    mCornerTemplate = getWidget("showArea");
    mArrowTemplate = getWidget("arrowArea");
    mCornerTemplate->setVisible(false);
    mArrowTemplate->setVisible(false);
}

bool GuideEffectView::deactive() {
    bool was = View::deactive();
    hideOverlays();
    return was;
}

void GuideEffectView::show(const GuideEffectData& data, const std::shared_ptr<engine::Widget>& node,
                           std::optional<bool> hideArrow, bool uiTop, bool allTop) {
    const bool arrowHidden = hideArrow.value_or(true);
    // Runs before the null check, so a call without a node still removes the old highlight.
    hideOverlays();
    if (!node) {
        return;
    }
    const std::array<engine::Vector2, 5> at = GuideGeometry::highlightPositions(node->getSize(), data);

    if (!mCorners) {
        mCorners = mCornerTemplate->clone();
    }
    mCorners->setAnchorPoint({0.5, 0.5});
    mCorners->setPosition({0, 0});
    mCorners->setVisible(true);
    node->addChild(mCorners);
    clearRaise(*mCorners);
    raise(*mCorners, uiTop, allTop);
    for (size_t i = 0; i < 4; ++i) {
        if (auto piece = mCorners->getChildByName("wtEffect" + std::to_string(i + 1))) {
            piece->setPosition(at[i]);
            // One corner image serves all four: pieces 1 to 4 are turned by 0, 90, 180 and 270
            // degrees.
            piece->setRotation(90.0 * static_cast<double>(i));
        }
    }

    if (!mArrow) {
        mArrow = mArrowTemplate->clone();
    }
    // The arrow is attached and placed even when it is to stay hidden; only its visibility and
    // raise depend on the flag.
    node->addChild(mArrow);
    mArrow->setPosition(at[4]);
    if (!arrowHidden) {
        mArrow->setVisible(true);
        clearRaise(*mArrow);
        raise(*mArrow, uiTop, allTop);
    }
}

// The overlays stay for the next show.
void GuideEffectView::hideOverlays() {
    for (const auto& overlay : {mCorners, mArrow}) {
        if (overlay) {
            clearRaise(*overlay);
            overlay->setVisible(false);
            // Detaching keeps the overlays from going down with the old target, and the members'
            // shared pointers keep them alive.
            overlay->removeFromParent();
        }
    }
}

void GuideEffectView::clearRaise(engine::Widget& w) {
    w.setAlwaysOnTop(false);
    w.setOrder(0);
}

// The two flags are independent, and false leaves the old value in place, hence the clearRaise
// before each call.
void GuideEffectView::raise(engine::Widget& w, bool uiTop, bool allTop) {
    if (uiTop) {
        w.setOrder(kRaisedOrder);
    }
    if (allTop) {
        w.setAlwaysOnTop(true);
    }
}
