/*
 * Fills a fixed row of slot widgets with pooled item cells: bind() looks the slots up by name,
 * show() matches items to them by index, and giveBack() returns the cells.
 */
#include "game/tip/view/TipsCells.h"

#include "core/framework/View.h"
#include "game/tip/PropsGrid.h"

void TipsCells::bind(const View& view, const std::string& prefix, int count) {
    mSlots.clear();
    for (int i = 1; i <= count; ++i) {
        mSlots.push_back(view.getWidget(prefix + std::to_string(i)));
    }
}

void TipsCells::show(const std::vector<std::shared_ptr<const PropsVo>>& items) {
    for (size_t i = 0; i < mSlots.size(); ++i) {
        // A null item hides its own slot without shifting the later ones; items beyond the last
        // slot are not shown.
        const bool shown = i < items.size() && items[i];
        mSlots[i]->setVisible(shown);
        if (shown) {
            // Hidden slots take the other branch, which looks for a cell but creates none.
            PropsGrid::getItem(mSlots[i]).setDataByPropsVo(items[i], std::nullopt);
        } else if (PropsGrid* cell = PropsGrid::findItem(*mSlots[i])) {
            cell->cache();
        }
    }
}

void TipsCells::giveBack() {
    for (const auto& slot : mSlots) {
        // Found through its slot: a cell whose pool is gone is not touched.
        if (PropsGrid* cell = PropsGrid::findItem(*slot)) {
            cell->cache();
        }
    }
}

size_t TipsCells::shownCount() const {
    size_t n = 0;
    for (const auto& slot : mSlots) {
        n += slot->isVisible() ? 1 : 0;
    }
    return n;
}
