/*
 * Keeps a map of live cells in step with the rows in view. The setters change the layout values,
 * resize the content and end in refresh(), as scrolling does; refresh() compares the live cells
 * with getVisibleIndices(), takes out those that left and places new ones from spare widgets or
 * clones of the model. The content must be resized before a refresh, because the scroll offset the
 * rows are chosen by depends on it. Handlers run in the middle of a pass, so calls back into the
 * grid are queued, not nested.
 */
#include "engine/ui/GridView.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridView::setItemModel(const Ptr& model) {
    if (model != mModel) {
        // Cells of the old model are not reused for the new one.
        mSpare.clear();
        // Tells the next refresh to drop the cells now in view instead of keeping them as spares,
        // which would show the old model.
        mStaleLive = !mLive.empty();
    }
    mModel = model;
    if (mModel) {
        // The model is a template and not a child on show. mModel already holds it, so leaving its
        // parent cannot destroy it.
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
    // Rounds up, so a part-filled last row counts: 7 items in 3 columns give (7 + 2) / 3 = 3 rows,
    // and 0 items give 0.
    return (mCount + cols - 1) / cols;
}

Size GridView::cellSize() const { return mModel ? mModel->getSize() : Size{}; }

namespace {
size_t widgetCount(const Widget& w) {
    size_t n = 1;
    for (const Widget::Ptr& c : w.getChildren()) {
        n += widgetCount(*c);
    }
    return n;
}
} // namespace

// Divides the widget budget by the weight of one cell: a model of 100 widgets allows 16384 / 100 =
// 163 cells. A model heavier than the budget would give 0, hence the minimum of 1. It needs a
// model, so callers check for one first.
size_t GridView::cellLimit() const { return std::max<size_t>(1, kMaxCellWidgets / widgetCount(*mModel)); }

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
        // The spacing lies between rows only: 3 rows of 40 with spacing 10 take 3 * 40 + 2 * 10 =
        // 140, plus margins.
        h += static_cast<double>(rows) * cellSize().height + static_cast<double>(rows - 1) * mSpacing.y;
    }
    // A grid that scrolls sideways is as wide as its columns.
    double w = getSize().width;
    if (getDirection() == Direction::Horizontal || getDirection() == Direction::Both) {
        const double cols = static_cast<double>(mColumns);
        w = std::max(w, mMargins.left + mMargins.right + cols * cellSize().width + (cols - 1) * mSpacing.x);
    }
    // Should the resize report a scroll, onScrolled() must not refresh in the middle of a layout
    // change.
    mHolding = true;
    setInnerContainerSize({w, h});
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

void GridView::jumpToItem(size_t index) { setScrollOffset({getScrollOffset().x, cellOrigin(index).y}); }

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
    size_t rows = getRowCount();
    // Row r starts at y0 + r * pitch and is in view when top - height < y < bottom: the rows
    // to look at are found without walking the ones above.
    double y0 = mMargins.top, pitch = c.height + mSpacing.y;
    size_t first = 0, last = rows;
    const size_t limit = cellLimit();
    if (pitch != 0) {
        // With height 40, spacing 10, no margin and a view from 120 to 220, a is 1.6 and b is 4.4,
        // so rows 1 to 5 are looked at and the test in the loop keeps 2, 3 and 4. A negative pitch
        // swaps the ends, hence the min and max below.
        double a = (top - c.height - y0) / pitch, b = (bottom - y0) / pitch;
        auto row = [rows](double r) {
            // Clamps before the cast, since casting a negative or too large double to size_t is
            // undefined; the negated test also turns NaN into 0.
            return !(r > 0) ? size_t{0} : r >= static_cast<double>(rows) ? rows : static_cast<size_t>(r);
        };
        first = row(std::floor(std::min(a, b)));
        last = row(std::ceil(std::max(a, b)) + 1);
    }
    for (size_t r = first; r < last && out.size() < limit; ++r) {
        double y = cellOrigin(r * cols).y;
        if (y >= bottom || y + c.height <= top) {
            if (pitch == 0) {
                break; // every row stands there
            }
            continue;
        }
        for (size_t i = r * cols; i < std::min(mCount, (r + 1) * cols) && out.size() < limit; ++i) {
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
    // Clears the flag even when a handler throws; left set, it would make later refreshes queue up
    // and never run.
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
            // The search needs `want` in ascending order, which getVisibleIndices() gives. Indices
            // are gathered first because erasing inside this loop would break its iterator.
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
            // Erased before the event, so in an ItemLeave handler getCell() no longer finds the
            // cell, though it is still in the container.
            mLive.erase(it);
            emit({.name = WidgetEvents::ItemLeave, .index = static_cast<int>(i), .item = cell});
            getInnerContainer()->removeChild(cell);
            if (!mStaleLive) {
                mSpare.push_back(cell);
            }
        }
        if (everything) {
            mStaleLive = false;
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
            // A position places the anchor point: a 100 by 40 cell with its anchor at 0.5, 0.5 and
            // its origin at 0, 50 is put at 50, 70.
            cell->setPosition({at.x + a.x * s.width, at.y + a.y * s.height});
            cell->setVisible(true);
            inner->addChild(cell);
            // Recorded before ItemEnter, so that a handler can already get the cell by its index.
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
        // Live cells are skipped because reloadData() below makes the copy's own from its cloned
        // model; other children are cloned here.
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
