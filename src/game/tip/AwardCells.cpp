/*
 * Lends pooled item cells to award grid cells and returns them.
 */
#include "game/tip/AwardCells.h"

#include "engine/ui/GridView.h"
#include "game/tip/PropsGrid.h"

namespace AwardCells {

PropsGrid& take(const std::shared_ptr<engine::Widget>& cell, double scale) {
    // Asked before getItem, which fills the cell. A cell that already holds an item cell keeps its
    // scale, even when another one is passed.
    const bool fresh = PropsGrid::findItem(*cell) == nullptr;
    PropsGrid& grid = PropsGrid::getItem(cell);
    if (fresh) {
        grid.setScale(scale);
    }
    return grid;
}

void release(const std::shared_ptr<engine::Widget>& cell) {
    if (!cell) {
        return;
    }
    if (PropsGrid* held = PropsGrid::findItem(*cell)) {
        held->cache();
    }
}

void releaseAll(const engine::GridView* grid) {
    if (!grid) {
        return;
    }
    for (size_t index : grid->getVisibleIndices()) {
        release(grid->getCell(index));
    }
}

} // namespace AwardCells
