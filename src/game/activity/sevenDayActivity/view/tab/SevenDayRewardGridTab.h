#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/common/RewardCellPool.h"

namespace engine {
class GridView;
}

// A seven-day tab whose grid rows each show a list of reward cells (`lvReward`), copies of the
// layout's `rewardItem`: a row's cells go back when it leaves the view, on a redraw and when
// the tab is hidden; the spare copies go with the tab.
class SevenDayRewardGridTab : public View {
public:
    GAME_VIEW_BASE(SevenDayRewardGridTab, View);
    using View::View;
    void configUI() override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void clearCache() override;

    const RewardCellPool& getRewardPool() const { return mPool; }

protected:
    virtual const char* gridName() const = 0;
    // A row came into view.
    virtual void onRowEnter(size_t index, const engine::Widget::Ptr& row) = 0;
    // A row left the view; its reward cells are back already.
    virtual void onRowLeave(size_t /*index*/) {}
    // The row's reward list filled anew; its cells.
    RewardCellPool::Group& fillRowRewards(size_t index, const engine::Widget::Ptr& row,
                                          const std::vector<RewardItem>& rewards, const RewardCellPool::Look& look);
    void releaseRows();

    RewardCellPool mPool;
    std::shared_ptr<engine::GridView> mGrid;

private:
    std::map<size_t, RewardCellPool::Group> mRowCells;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
};
