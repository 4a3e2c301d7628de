#include "engine/ui/GridView.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridView::setItemModel(const Ptr& model) {
    mModel = model;
    if (mModel) {
        mModel->removeFromParent();
    }
    reloadData();
}

void GridView::setColumns(int columns) {
    mColumns = std::max(columns, 1);
    reloadData();
}

void GridView::setMargins(Margins m) {
    mMargins = m;
    reloadData();
}

void GridView::setSpacing(Vector2 s) {
    mSpacing = s;
    reloadData();
}

void GridView::setItemCount(size_t count) {
    mCount = count;
    updateContentSize();
    refresh(false);
}

size_t GridView::getRowCount() const {
    size_t cols = static_cast<size_t>(mColumns);
    return (mCount + cols - 1) / cols;
}

Size GridView::cellSize() const { return mModel ? mModel->getSize() : Size{}; }

Vector2 GridView::cellOrigin(size_t index) const {
    size_t cols = static_cast<size_t>(mColumns);
    Size c = cellSize();
    double col = static_cast<double>(index % cols), row = static_cast<double>(index / cols);
    return {mMargins.left + col * (c.width + mSpacing.x), mMargins.top + row * (c.height + mSpacing.y)};
}

void GridView::updateContentSize() {
    size_t rows = getRowCount();
    double h = mMargins.top + mMargins.bottom;
    if (rows > 0) {
        h += static_cast<double>(rows) * cellSize().height + static_cast<double>(rows - 1) * mSpacing.y;
    }
    mHolding = true;
    setInnerContainerSize({getSize().width, h});
    mHolding = false;
}

void GridView::onSizeChanged() {
    updateContentSize();
    ScrollView::onSizeChanged();
}

void GridView::reloadData() {
    updateContentSize();
    refresh(true);
}

void GridView::jumpToItem(size_t index) {
    setScrollOffset({getScrollOffset().x, cellOrigin(index).y});
}

GridView::Ptr GridView::getCell(size_t index) const {
    auto it = mLive.find(index);
    return it == mLive.end() ? nullptr : it->second;
}

std::vector<size_t> GridView::getVisibleIndices() const {
    std::vector<size_t> out;
    Size c = cellSize();
    if (!mModel || c.height <= 0 || mCount == 0) {
        return out;
    }
    double top = getScrollOffset().y, bottom = top + getSize().height;
    size_t cols = static_cast<size_t>(mColumns);
    for (size_t row = 0; row < getRowCount(); ++row) {
        double y = cellOrigin(row * cols).y;
        if (y >= bottom) {
            break;
        }
        if (y + c.height <= top) {
            continue;
        }
        for (size_t i = row * cols; i < std::min(mCount, (row + 1) * cols); ++i) {
            out.push_back(i);
        }
    }
    return out;
}

void GridView::refresh(bool all) {
    if (mRefreshing) {
        // A handler changed the grid: go round again once the present pass is done.
        mRefreshAgain = true;
        mRefreshAll = mRefreshAll || all;
        return;
    }
    mRefreshing = true;
    struct Reset {
        GridView& g;
        ~Reset() { g.mRefreshing = false; }
    } reset{*this};
    do {
        mRefreshAgain = false;
        bool everything = all || mRefreshAll;
        mRefreshAll = false;
        all = false;
        std::vector<size_t> want = getVisibleIndices();
        // Leaving first, so that entering cells reuse their widgets.
        std::vector<size_t> leaving;
        for (const auto& [i, cell] : mLive) {
            if (everything || !std::binary_search(want.begin(), want.end(), i)) {
                leaving.push_back(i);
            }
        }
        for (size_t i : leaving) {
            auto it = mLive.find(i);
            if (it == mLive.end()) {
                continue;
            }
            Ptr cell = it->second;
            mLive.erase(it);
            emit({.name = WidgetEvents::ItemLeave, .index = static_cast<int>(i), .item = cell});
            getInnerContainer()->removeChild(cell);
            mSpare.push_back(cell);
        }
        const Ptr& inner = getInnerContainer();
        for (size_t i : want) {
            if (mLive.count(i)) {
                continue;
            }
            Ptr cell;
            if (!mSpare.empty()) {
                cell = mSpare.back();
                mSpare.pop_back();
            } else {
                cell = mModel->clone();
            }
            Vector2 at = cellOrigin(i);
            Size s = cell->getSize();
            Vector2 a = cell->getAnchorPoint();
            cell->setPosition({at.x + a.x * s.width, at.y + a.y * s.height});
            cell->setVisible(true);
            inner->addChild(cell);
            mLive[i] = cell;
            emit({.name = WidgetEvents::ItemEnter, .index = static_cast<int>(i), .item = cell});
        }
    } while (mRefreshAgain);
}

void GridView::cloneChildrenInto(Widget& copy) const {
    auto& grid = static_cast<GridView&>(copy);
    // The copy gets an inner container of its own, without the cells.
    grid.adoptInner(Widget::create());
    Ptr inner = getInnerContainer();
    std::vector<Ptr> cells;
    for (const auto& [i, c] : mLive) {
        cells.push_back(c);
    }
    for (const Ptr& child : inner->getChildren()) {
        if (std::find(cells.begin(), cells.end(), child) == cells.end()) {
            grid.getInnerContainer()->addChild(child->clone());
        }
    }
    if (mModel) {
        grid.mModel = mModel->clone();
    }
    grid.reloadData();
}

} // namespace engine
