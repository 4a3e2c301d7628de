/*
 * Fills a list with pooled reward cells and empties it again. `fill` starts with `clear`, so
 * refilling a row returns its old cells before new ones are taken.
 */
#include "game/tip/RewardRow.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/ListView.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"

namespace RewardRow {

void clear(engine::ListView& row) {
    for (const auto& item : row.getItems()) {
        if (PropsGrid* cell = PropsGrid::findItem(*item)) {
            cell->cache();
        }
    }
    // Emptied last, because the cells are found through the list's items.
    row.setItemCount(0);
}

void fill(engine::ListView& row, const std::vector<RewardItem>& rewards, double height, double scrollWidth,
          size_t scrollFrom, double cellGap) {
    clear(row);
    row.setItemsMargin(cellGap);
    row.setItemCount(rewards.size());
    auto& props = AppContext::current().modules().get<PropsManager>();
    for (size_t i = 0; i < rewards.size(); ++i) {
        PropsGrid& cell = PropsGrid::getItem(row.getItem(i));
        cell.setDataByPropsBaseVo(props.getPropsBaseVoByTid(rewards[i].tid), rewards[i].count);
        cell.setScale(0.9);
    }
    const double cellWidth = row.getItemModel() ? row.getItemModel()->getSize().width : PropsGrid::kCellSize;
    const bool scrolls = rewards.size() >= scrollFrom;
    // With three rewards, 84-wide cells and the default gap the row is (84 + 7) * 3 = 273 wide;
    // from six on it takes `scrollWidth`.
    row.setSize({scrolls ? scrollWidth : (cellWidth + cellGap) * static_cast<double>(rewards.size()), height});
    row.setTouchEnabled(scrolls);
    row.jumpToLeft();
}

} // namespace RewardRow
