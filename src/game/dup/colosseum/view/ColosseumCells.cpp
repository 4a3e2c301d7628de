/*
 * Gives a list cell's pooled item cell back, accepting a null list cell or one holding no item
 * cell.
 */
#include "game/dup/colosseum/view/ColosseumCells.h"

#include "game/tip/PropsGrid.h"

namespace ColosseumCells {

void giveBack(const engine::Widget::Ptr& listCell) {
    if (!listCell) {
        return;
    }
    if (PropsGrid* grid = PropsGrid::findItem(*listCell)) {
        grid->reset();
        grid->cache();
    }
    listCell->removeParam(PropsGrid::kCellParam);
}

} // namespace ColosseumCells
