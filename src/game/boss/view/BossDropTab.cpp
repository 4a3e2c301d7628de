/*
 * Lists a boss's drops in a scrolling grid, optionally just those of the own career. `setData`
 * stores the record, kind and tab, `fill` chooses the list and fills the visible cells, and cells
 * scrolling in or out take and return pooled grids through the enter and leave handlers. `mList`
 * merely points at a list held elsewhere, so the boss must outlive the page's use of it.
 */
#include "game/boss/view/BossDropTab.h"

#include "core/common/AppContext.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/WidgetEvent.h"
#include "core/utils/ItemQuality.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"

using BossConst::BossDropTabType;
using BossConst::BossType;

// Gives `chooseList` something to refer to when there is no boss.
const BossDropTab::PropsList BossDropTab::kEmpty;

const BossDropTab::PropsList& BossDropTab::chooseList(const DropSource& record, std::optional<BossType> kind,
                                                      BossDropTabType tab, bool ownCareer) {
    const bool best = tab == BossDropTabType::Best;
    // Here the record is a pair of bosses and the tab picks the boss, not the rarity: Best takes
    // the right one, any other tab the left, and both answer with their full drops. For the other
    // kinds the tab picks the rare or the full list of a single boss.
    if (kind == BossType::TREASUREBOSS) {
        const TreasurePair* pair = std::get_if<TreasurePair>(&record);
        const BossBaseVo* boss = pair ? (best ? pair->rightData : pair->leftData) : nullptr;
        if (!boss) {
            return kEmpty;
        }
        return ownCareer ? boss->getSelfCareerAllDropList() : boss->getAllDropList();
    }
    const BossBaseVo* const* boss = std::get_if<const BossBaseVo*>(&record);
    // Two cases end here: the record holds a pair instead of a single boss, or the boss pointer it
    // holds is null.
    if (!boss || !*boss) {
        return kEmpty;
    }
    if (best) {
        return ownCareer ? (*boss)->getSelfCareerAllBestDropList() : (*boss)->getAllBestDropList();
    }
    return ownCareer ? (*boss)->getSelfCareerAllDropList() : (*boss)->getAllDropList();
}

void BossDropTab::configUI() {
    View::configUI();
    mGv = getWidget<engine::GridView>("gv");
    mCbArea = getWidget("cbArea");
    mCb = getWidget<engine::CheckBox>("cb");
    // `cbArea` around the box answers the tap; the box only shows the filter.
    mCb->setTouchEnabled(false);
}

void BossDropTab::active(const ViewArgs& args) { View::active(args); }

bool BossDropTab::deactive() {
    resetView();
    return View::deactive();
}

void BossDropTab::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&BossDropTab::onFilterClick>(mCbArea, engine::WidgetEvents::Clicked);
    // Cells entering and leaving the view are no player input: connected directly.
    mCellEnter = mGv->connect(engine::WidgetEvents::ItemEnter,
                              [this](const engine::WidgetEvent& e) { onCellEnter(e.index, e.item); });
    mCellLeave =
        mGv->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onCellLeave(e.item); });
}

void BossDropTab::unbindAllEvents() {
    View::unbindAllEvents();
    // These two were not made through `bindEvent`, so they are dropped here by hand.
    mCellEnter = {};
    mCellLeave = {};
}

bool BossDropTab::isOwnCareer() const { return mCb && mCb->isSelected(); }

bool BossDropTab::isFilterShown() const { return mCbArea && mCbArea->isVisible(); }

void BossDropTab::setData(const DropSource& record, std::optional<BossType> kind, BossDropTabType tab) {
    mRecord = record;
    mKind = kind;
    mTab = tab;
    mGv->jumpToTop();
    fill();
    // An empty kind differs from both, so it keeps the filter.
    mCbArea->setVisible(kind != BossType::TREASUREBOSS && kind != BossType::SINGLEBOSS);
}

void BossDropTab::resetView() {
    // Grids go back while the visible indices still name their cells. The list is swapped before
    // the count changes, so a cell entering in between finds no item.
    cacheAll();
    mList = &kEmpty;
    mGv->setItemCount(0);
}

void BossDropTab::fill() {
    // The order matters: the old cells are emptied first, then the list changes before the count,
    // so that an enter event raised by the new count reads the new list. The loop at the end
    // covers cells that stay in view without entering again.
    cacheAll();
    mList = &chooseList(mRecord, mKind, mTab, isOwnCareer());
    mGv->setItemCount(mList->size());
    mGv->jumpToTop();
    for (size_t i : mGv->getVisibleIndices()) {
        onCellEnter(int(i), mGv->getCell(i));
    }
}

void BossDropTab::cacheAll() {
    for (size_t i : mGv->getVisibleIndices()) {
        if (auto cell = mGv->getCell(i)) {
            onCellLeave(cell);
        }
    }
}

void BossDropTab::onCellEnter(int index, const std::shared_ptr<engine::Widget>& cell) {
    // An index outside the list, or an empty entry, clears the cell, which would otherwise go on
    // showing the item it held before.
    if (!cell || index < 0 || size_t(index) >= mList->size() || !(*mList)[size_t(index)]) {
        if (cell) {
            onCellLeave(cell);
        }
        return;
    }
    const auto& item = (*mList)[size_t(index)];
    PropsGrid& grid = PropsGrid::getItem(cell);
    grid.setIsShowNumLabel(false);
    grid.setIsShowEffect(item->getColor() >= PropsConst::ColorType::ORANGE);
    grid.setDataByPropsVo(item, std::nullopt);
}

void BossDropTab::onCellLeave(const std::shared_ptr<engine::Widget>& cell) {
    // A null cell or one without a grid is passed over, so `cacheAll` may run before anything was
    // filled.
    if (PropsGrid* grid = cell ? PropsGrid::findItem(*cell) : nullptr) {
        grid->cache();
    }
}

void BossDropTab::onFilterClick() {
    // The box takes no touches itself, so it is flipped here, and before `fill`, which reads it
    // through `isOwnCareer`.
    mCb->setSelected(!mCb->isSelected());
    mGv->jumpToTop();
    fill();
}
