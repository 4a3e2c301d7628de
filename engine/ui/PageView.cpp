/*
 * Puts pages in a row and shifts the row so that the current page starts at x 0. Positions are
 * derived from mCurrent and the view's width alone, so adding a page, removing one, turning or
 * resizing ends in layoutPages. Turning is immediate, and swipes are judged only when the touch
 * ends.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine {

void PageView::addPage(const Ptr& page) {
    if (!page) {
        return;
    }
    page->setOrder(0);
    // Bypasses addChild, which is overridden to call this method.
    addOwnChild(page, std::nullopt);
    layoutPages();
}

void PageView::addChildren(const std::vector<Ptr>& children) {
    for (const Ptr& page : children) {
        if (page) {
            page->setOrder(0);
            addOwnChild(page, std::nullopt);
        }
    }
    layoutPages();
}

void PageView::insertPage(const Ptr& page, size_t index) {
    if (!page) {
        return;
    }
    page->setOrder(0);
    insertChild(page, index);
    layoutPages();
}

void PageView::removePage(size_t index) {
    if (Ptr p = getPage(index)) {
        removeOwnChild(p);
        // Keeps mCurrent on an existing page: removing the last of 3 while it shows moves it from
        // 2 to 1. The test for 0 stops the unsigned subtraction from wrapping when no page is
        // left.
        if (mCurrent > 0 && mCurrent >= getPageCount()) {
            mCurrent = getPageCount() - 1;
        }
        layoutPages();
    }
}

void PageView::removeAllPages() {
    removeAllChildren();
    mCurrent = 0;
}

PageView::Ptr PageView::getPage(size_t index) const {
    const auto& pages = getPages();
    return index < pages.size() ? pages[index] : nullptr;
}

void PageView::scrollToPage(size_t index) {
    if (getPageCount() == 0) {
        return;
    }
    index = std::min(index, getPageCount() - 1);
    if (index == mCurrent) {
        return;
    }
    mCurrent = index;
    layoutPages();
    // Sent after the index and positions are updated, so a handler sees the new page in place.
    emit({.name = WidgetEvents::PageChanged, .index = static_cast<int>(index), .item = getPage(index)});
}

void PageView::layoutPages() {
    const auto& pages = getPages();
    double w = getSize().width;
    for (size_t i = 0; i < pages.size(); ++i) {
        Widget& p = *pages[i];
        Size s = p.getSize();
        Vector2 a = p.getAnchorPoint();
        // Both indices are converted before subtracting, as unsigned values would wrap: page 0
        // with page 2 current and width 300 lies at -600.
        double x = (static_cast<double>(i) - static_cast<double>(mCurrent)) * w;
        p.setPosition({x + a.x * s.width, a.y * s.height});
    }
}

void PageView::onTouchBegan(const TouchInfo& t) {
    mSwipeStart = convertFromScreen(t.point);
    Widget::onTouchBegan(t);
}

void PageView::onTouchEnded(const TouchInfo& t, bool inside) {
    double dx = convertFromScreen(t.point).x - mSwipeStart.x;
    double quarter = getSize().width / 4;
    Widget::onTouchEnded(t, inside);
    // At width 400 a move of -120 turns forward, while exactly -100 does not. Going past the last
    // page is clamped in scrollToPage; going back needs the check here because mCurrent is
    // unsigned.
    if (quarter > 0 && dx < -quarter) {
        scrollToPage(mCurrent + 1);
    } else if (quarter > 0 && dx > quarter && mCurrent > 0) {
        scrollToPage(mCurrent - 1);
    }
}

void PageView::cloneChildrenInto(Widget& copy) const {
    Widget::cloneChildrenInto(copy);
    static_cast<PageView&>(copy).layoutPages();
}

} // namespace engine
