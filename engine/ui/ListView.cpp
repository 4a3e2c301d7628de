/*
 * Lays items end to end along one axis and keeps the scrollable content as long as the row. A
 * change goes to the inner container first and then through doLayout, which recomputes all
 * positions from zero, so no offsets are carried between calls. Bulk changes touch the container
 * repeatedly but lay out once, at the end. Growing to a set count clones a template widget.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ListView::pushBackItem(const Ptr& item) {
    if (!item) {
        return;
    }
    // Items keep their order of insertion: all of them have draw order 0.
    item->setOrder(0);
    // Goes to the inner container because the list's own addChild calls this method and would
    // recurse.
    getInnerContainer()->addChild(item);
    doLayout();
}

void ListView::addChildren(const std::vector<Ptr>& children) {
    for (const Ptr& item : children) {
        if (item) {
            item->setOrder(0);
            getInnerContainer()->addChild(item);
        }
    }
    doLayout();
}

void ListView::insertItem(const Ptr& item, size_t index) {
    if (!item) {
        return;
    }
    item->setOrder(0);
    getInnerContainer()->insertChild(item, index);
    doLayout();
}

void ListView::removeItem(size_t index) {
    // An index past the end gives null and changes nothing; the local pointer keeps the item alive
    // while it is removed.
    if (Ptr w = getItem(index)) {
        getInnerContainer()->removeChild(w);
        doLayout();
    }
}

void ListView::removeChild(const Ptr& child) {
    getInnerContainer()->removeChild(child);
    doLayout();
}

void ListView::removeAllItems() {
    getInnerContainer()->removeAllChildren();
    doLayout();
}

ListView::Ptr ListView::getItem(size_t index) const {
    const auto& items = getItems();
    return index < items.size() ? items[index] : nullptr;
}

std::optional<size_t> ListView::getIndex(const Widget* item) const {
    const auto& items = getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].get() == item) {
            return i;
        }
    }
    return std::nullopt;
}

void ListView::setItemCount(size_t count) {
    if (!mModel) {
        return;
    }
    const Ptr& inner = getInnerContainer();
    // Going from 5 items to 3 drops index 4, then 3, so the earlier items keep their indices and
    // state.
    while (getItemCount() > count) {
        inner->removeChild(getItems().back());
    }
    while (getItemCount() < count) {
        Ptr item = mModel->clone();
        // The model may be hidden itself, so each clone is shown explicitly.
        item->setVisible(true);
        item->setOrder(0);
        inner->addChild(item);
    }
    doLayout();
}

void ListView::resetItems() {
    // A copy: a handler may change the items.
    std::vector<Ptr> items = getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        emit({.name = WidgetEvents::ItemFilled, .index = static_cast<int>(i), .item = items[i]});
    }
}

void ListView::setItemsMargin(double m) {
    mMargin = m;
    doLayout();
}

void ListView::onSizeChanged() {
    // Runs first, so the base handler finds a content size that fits the new view.
    doLayout();
    ScrollView::onSizeChanged();
}

void ListView::doLayout() {
    const bool horizontal = getDirection() == Direction::Horizontal;
    double at = 0;
    const auto& items = getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        Widget& w = *items[i];
        Size s = w.getSize();
        Vector3 k = w.getScale();
        // The sign of the scale is dropped: a mirrored item still takes up a positive length.
        Size box{s.width * std::fabs(k.x), s.height * std::fabs(k.y)};
        Vector2 a = w.getAnchorPoint();
        if (horizontal) {
            w.setPosition({at + a.x * box.width, a.y * box.height});
            at += box.width;
        } else {
            // A position is where the anchor lies, so the anchor's share of the box is added to
            // its near edge. Heights 40 and 60, margin 10 and anchor y 0.5 give y 20 and 80, and a
            // content height of 110.
            w.setPosition({a.x * box.width, at + a.y * box.height});
            at += box.height;
        }
        // The margin goes between items only, so none trails the last one.
        if (i + 1 < items.size()) {
            at += mMargin;
        }
    }
    Size view = getSize();
    setInnerContainerSize(horizontal ? Size{at, view.height} : Size{view.width, at});
}

void ListView::cloneChildrenInto(Widget& copy) const {
    ScrollView::cloneChildrenInto(copy);
    static_cast<ListView&>(copy).doLayout();
}

} // namespace engine
