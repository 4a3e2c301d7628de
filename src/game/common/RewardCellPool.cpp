/*
 * Lends out reward cells and collects them again. `fill` returns a group's old cells through
 * `takeBack`, then calls `give` once per reward and dresses the result. A flag on the cell itself
 * records that it is lent, which keeps the lent count and the spare list right when a cell is
 * given back twice.
 */
#include "game/common/RewardCellPool.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/ListView.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"

namespace {
constexpr const char* kLentParam = "rewardCellLent";

// A cell without the named part is left as it is.
void showPart(engine::Widget& cell, const char* name, bool shown) {
    if (auto part = cell.seekByName(name)) {
        part->setVisible(shown);
    }
}

engine::Widget::Ptr holderOf(const engine::Widget& cell) {
    auto holder = cell.seekByName(RewardCellPool::kHolderName);
    return holder;
}
} // namespace

void RewardCellPool::setTemplate(engine::Widget::Ptr templateCell) {
    mTemplate = std::move(templateCell);
    if (mTemplate) {
        mTemplate->setVisible(false);
    }
}

PropsGrid* RewardCellPool::itemOf(const engine::Widget& cell) {
    auto holder = holderOf(cell);
    return holder ? PropsGrid::findItem(*holder) : nullptr;
}

engine::Widget::Ptr RewardCellPool::give(engine::ListView& list) {
    GAME_ASSERT(mTemplate != nullptr, "RewardCellPool needs its template cell");
    engine::Widget::Ptr cell;
    if (!mSpare.empty()) {
        cell = std::move(mSpare.front());
        mSpare.erase(mSpare.begin());
    } else {
        cell = mTemplate->clone();
        ++mMade;
    }
    // Copies come from the hidden template, so they have to be shown explicitly.
    cell->setVisible(true);
    cell->setParam(kLentParam, true);
    ++mLent;
    // On its list first: the item cell counts for the window that shows it.
    list.pushBackItem(cell);
    auto holder = holderOf(*cell);
    GAME_ASSERT(holder != nullptr, "a reward cell has no conItem");
    PropsGrid::getItem(holder);
    return cell;
}

void RewardCellPool::takeBack(const engine::Widget::Ptr& cell) {
    if (!cell || !cell->getParamBool(kLentParam)) {
        return; // not lent, or given back already
    }
    // The flag goes first, so a second call for this cell returns early and cannot list it twice
    // as a spare.
    cell->removeParam(kLentParam);
    --mLent;
    if (PropsGrid* item = itemOf(*cell)) {
        item->cache();
    }
    cell->removeFromParent();
    mSpare.push_back(cell);
}

void RewardCellPool::takeBack(Group& group) {
    for (const auto& cell : group) {
        takeBack(cell);
    }
    group.clear();
}

void RewardCellPool::fill(Group& group, engine::ListView& list, const std::vector<RewardItem>& rewards,
                          const Look& look) {
    // The old cells are given back before the list is emptied; clearing the list alone would leave
    // their item cells taken and the cells counted as lent.
    takeBack(group);
    list.removeAllItems();
    auto& props = AppContext::current().modules().get<PropsManager>();
    for (const RewardItem& reward : rewards) {
        engine::Widget::Ptr cell = give(list);
        // The dereference relies on `give`, which has asserted the holder and put an item cell on
        // it.
        PropsGrid& item = *itemOf(*cell);
        // A missing template shows an empty cell.
        item.setDataByPropsBaseVo(props.getPropsBaseVoByTid(reward.tid), reward.count);
        item.setScale(look.scale);
        // The item cell has no shadow or glow of its own: the reward cell draws them.
        showPart(*cell, "imgShadow", true);
        // Each part is set either way, since a reused cell still shows the look of its last fill.
        showPart(*cell, "imgGlow", look.glow);
        showPart(*cell, "getArea", look.taken);
        // The zero test keeps a reward whose tid is 0 from being marked when no mark is wanted.
        showPart(*cell, "imgMark", look.markTid != 0 && reward.tid == look.markTid);
        group.push_back(cell);
    }
}

// Lent cells are unaffected and become spares again when they come back; the made count is not
// lowered.
void RewardCellPool::clearCache() { mSpare.clear(); }
