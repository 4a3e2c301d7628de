/*
 * Lends reward cells to grid rows as they scroll in and takes them back as they scroll out. The
 * grid's enter event leads to the subclass, which calls fillRowRewards; the leave event returns
 * the row's group to the pool. mRowCells records which row index holds which group, and configUI
 * must run before the events are bound, since they connect to mGrid.
 */
#include "game/activity/sevenDayActivity/view/tab/SevenDayRewardGridTab.h"

#include "engine/ui/GridView.h"
#include "engine/ui/ListView.h"

void SevenDayRewardGridTab::configUI() {
    View::configUI();
    mGrid = getWidget<engine::GridView>(gridName());
    mPool.setTemplate(getWidget("rewardItem"));
}

bool SevenDayRewardGridTab::deactive() {
    releaseRows();
    return View::deactive();
}

void SevenDayRewardGridTab::clearCache() {
    // Lent groups go back before the pool is cleared, so no row keeps cells across the clearing.
    releaseRows();
    mPool.clearCache();
    View::clearCache();
}

void SevenDayRewardGridTab::bindAllEvents() {
    View::bindAllEvents();
    // Rows coming into view are no player input: connected directly.
    mEnter = mGrid->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) {
        // A negative index would turn into a huge row number in the cast.
        if (e.item && e.index >= 0) {
            onRowEnter(static_cast<size_t>(e.index), e.item);
        }
    });
    mLeave = mGrid->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) {
        if (e.index < 0) {
            return;
        }
        const size_t index = static_cast<size_t>(e.index);
        auto it = mRowCells.find(index);
        // A row that was never filled has no group, yet onRowLeave still runs for it.
        if (it != mRowCells.end()) {
            mPool.takeBack(it->second);
            mRowCells.erase(it);
        }
        onRowLeave(index);
    });
}

void SevenDayRewardGridTab::unbindAllEvents() {
    View::unbindAllEvents();
    mEnter = {};
    mLeave = {};
}

RewardCellPool::Group& SevenDayRewardGridTab::fillRowRewards(size_t index, const engine::Widget::Ptr& row,
                                                             const std::vector<RewardItem>& rewards,
                                                             const RewardCellPool::Look& look) {
    // Creates an empty group on the first fill and reuses the row's group on later ones. The
    // returned reference stays valid while other rows come and go, but not once this row leaves.
    RewardCellPool::Group& cells = mRowCells[index];
    mPool.fill(cells, *row->seek<engine::ListView>("lvReward"), rewards, look);
    return cells;
}

void SevenDayRewardGridTab::releaseRows() {
    for (auto& [index, group] : mRowCells) {
        mPool.takeBack(group);
    }
    mRowCells.clear();
}
