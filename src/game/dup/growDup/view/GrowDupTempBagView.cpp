/*
 * Shows the current run's drops in a scrolling grid. Opening the window subscribes to the dungeon
 * model's bag event, and both that event and setData end in updateList, which copies the bag into
 * mList and reloads the grid. The grid then reports cells coming into and leaving view, and each
 * one borrows or returns a pooled item grid. Closing must undo both the subscription and the
 * borrowed grids.
 */
#include "game/dup/growDup/view/GrowDupTempBagView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/tip/PropsGrid.h"

void GrowDupTempBagView::configUI() {
    View::configUI();
    mTxtTitle = getWidget<engine::RichLabel>("txtTitle");
    mNoRewardArea = getWidget("noRewardArea");
    mDropPanel = getWidget("dropPanel");
    mGv = getWidget<engine::GridView>("gv");
}

void GrowDupTempBagView::active(const ViewArgs& args) {
    View::active(args);
    service<DupMainManager>().addEventListener<&GrowDupTempBagView::updateList>(DupMainManager::LocalEvent::DUP_BAG_UPDATE, this);
}

// The module container can already be gone at shutdown, so the listener is removed only when it
// still exists. The cells in view are then emptied by hand, as closing is handled here without
// relying on leave events from the grid.
bool GrowDupTempBagView::deactive() {
    if (auto* m = app().modulesOrNull()) {
        m->get<DupMainManager>().removeEventListener<&GrowDupTempBagView::updateList>(
            DupMainManager::LocalEvent::DUP_BAG_UPDATE, this);
    }
    for (size_t i : mGv->getVisibleIndices()) {
        onItemLeave(mGv->getCell(i));
    }
    mList.clear();
    return View::deactive();
}

void GrowDupTempBagView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent(mGv, engine::WidgetEvents::ItemEnter,
              [this](const engine::WidgetEvent& e) { onItemEnter(e.index, e.item); });
    bindEvent(mGv, engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onItemLeave(e.item); });
}

// Without an id, or with an id that has no row, the title keeps its present text; the list is
// refreshed in either case.
void GrowDupTempBagView::setData(std::optional<int64_t> dupTid) {
    if (const DupBaseVo* row = dupTid ? service<DupMainManager>().getDupBaseVo(*dupTid) : nullptr) {
        mTxtTitle->setText(HtmlUtil::color(row->getName(), "#f1d593") +
                           HtmlUtil::color(LanguageUtil::getLanguage(kTitleText), "#c6c4bb"));
    }
    updateList();
}

void GrowDupTempBagView::updateList() {
    // The list must be replaced before the reload, because onItemEnter reads mList by the index
    // the grid hands it.
    mList = service<DupMainManager>().getDupBag().propsList;
    const size_t n = mList.size();
    mNoRewardArea->setVisible(n == 0);
    mDropPanel->setVisible(n > 0);
    mGv->setItemCount(n);
    mGv->reloadData();
}

// An index outside the list leaves the cell untouched: with three drops, 0 to 2 are filled while
// -1 and 3 return early.
void GrowDupTempBagView::onItemEnter(int index, const std::shared_ptr<engine::Widget>& cell) {
    if (!cell || index < 0 || size_t(index) >= mList.size()) {
        return;
    }
    PropsGrid& grid = PropsGrid::getItem(cell);
    grid.setDataByPropsVo(mList[size_t(index)], std::nullopt);
    grid.setScale(0.7);
}

void GrowDupTempBagView::onItemLeave(const std::shared_ptr<engine::Widget>& cell) {
    if (!cell) {
        return;
    }
    if (PropsGrid* grid = PropsGrid::findItem(*cell)) {
        grid->cache();
    }
    // Removed even when no grid was found, so the cell keeps no entry for a grid that has gone
    // back to the pool.
    cell->removeParam(PropsGrid::kCellParam);
}
