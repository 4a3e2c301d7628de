/*
 * Lends out award cells cloned from one template and reuses them between list rebuilds.
 * setTemplate must come first; take then moves a cell from the spares to the shown list, and
 * giveBackAll moves them all back. Grids stay tied to their cell until clear.
 */
#include "game/asynOneVsOne/view/AsynOneVsOneAwardCellCache.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "game/props/model/vo/PropsVo.h"

void AsynOneVsOneAwardCellCache::setTemplate(engine::Widget::Ptr templateCell, std::string holderName,
                                             double gridScale) {
    mTemplate = std::move(templateCell);
    mTemplate->setVisible(false);
    mHolder = std::move(holderName);
    mScale = gridScale;
}

engine::Widget::Ptr AsynOneVsOneAwardCellCache::take(const PropsVo& item) {
    GAME_ASSERT(mTemplate != nullptr, "the award cell has no template");
    engine::Widget::Ptr cell;
    if (!mSpare.empty()) {
        cell = std::move(mSpare.back());
        mSpare.pop_back();
    } else {
        cell = mTemplate->clone();
    }
    // Needed for a new clone, since its template was hidden.
    cell->setVisible(true);
    engine::Widget::Ptr holder = cell->seekByName(mHolder);
    GAME_ASSERT(holder != nullptr, "the widget is nil! " + mHolder);
    bool fresh = false;
    // The grid reference is keyed by the cell's address, so a reused cell comes back to the same
    // entry.
    PropsGrid& grid = mGrids[cell.get()].take(AppContext::current(), holder, fresh);
    grid.setScale(mScale);
    // The grid gets its own copy, independent of the caller's item.
    grid.setDataByPropsVo(std::make_shared<PropsVo>(item), std::nullopt);
    mShown.push_back(cell);
    return cell;
}

void AsynOneVsOneAwardCellCache::giveBackAll() {
    for (engine::Widget::Ptr& cell : mShown) {
        cell->removeFromParent();
        mSpare.push_back(std::move(cell));
    }
    mShown.clear();
}

void AsynOneVsOneAwardCellCache::clear() {
    // Shown cells leave their parents first. The grids then go back while the cells are still
    // held, and the address keys are dropped together with the cells.
    giveBackAll();
    for (auto& [cell, ref] : mGrids) {
        (void)cell;
        ref.giveBack();
    }
    mGrids.clear();
    mSpare.clear();
}

PropsGrid* AsynOneVsOneAwardCellCache::gridOf(const engine::Widget& cell) {
    auto it = mGrids.find(&cell);
    // An expired token means the stored grid pointer must no longer be used, so the answer is
    // null, as for an unknown cell.
    return it == mGrids.end() || it->second.token.expired() ? nullptr : it->second.grid;
}
