/*
 * Shows candidate pieces in a four-column grid and edits a selection list shared with the opener.
 * Opening copies the arguments, whose selection is a shared pointer, and draws; a tap or a bag
 * update changes the list, redraws what it needs and sends the selection event. Cell widgets are
 * built once and reused by index, while the item grids inside them are borrowed for each drawing
 * and given back before the next one or on closing.
 */
#include "game/tip/view/EquipMaterialAddTipsView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/TipEvents.h"
#include "game/tip/TipHooks.h"
#include "game/tip/TipsHelper.h"

namespace {

const TipHooks& bag() { return app().modules().get<TipHooks>(); }
constexpr double kCellScale = 0.9;

} // namespace

void EquipMaterialAddTipsView::configUI() {
    mBg = getWidget("imgBg");
    mListCon = getWidget("listCon");
    mTemplateCell = getWidget("templateCell");
    mTemplateCell->setVisible(false);
    mLabCount = getWidget<engine::Label>("labCount");
}

void EquipMaterialAddTipsView::active(const ViewArgs& args) {
    View::active(args);
    mArgs = {};
    if (const auto* data = args.find<TipsHelper::TipsData>(1)) {
        if (const auto* add = std::get_if<Args>(data)) {
            mArgs = *add;
        }
    }
    // `chosen()` dereferences the pointer unchecked, so it must be set before the first drawing.
    // Without a list from the opener the choices live in one that only this view holds.
    if (!mArgs.selection) {
        mArgs.selection = std::make_shared<std::vector<int64_t>>();
    }
    if (const auto* anchor = args.find<std::shared_ptr<engine::Widget>>(0); anchor && *anchor) {
        // Above the slot it fills.
        const engine::Vector2 at = (*anchor)->getScreenPosition();
        mBg->setScreenPosition({at.x, std::max(0.0, at.y - mBg->getSize().height)});
    }
    drawCells();
}

bool EquipMaterialAddTipsView::deactive() {
    const bool was = View::deactive();
    // Only the item grids go back; the cell widgets and their tap connections stay for the next
    // opening.
    giveBackCells();
    // The slot may have been rebuilt meanwhile: the list is let go, not emptied.
    mArgs = {};
    return was;
}

void EquipMaterialAddTipsView::addAllGlobalEventHandler() { bag().addBagUpdateListener(*this); }

void EquipMaterialAddTipsView::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // Looked up step by step, unlike `bag()`, because the context, its modules or the hooks may
    // already be gone when the handlers are removed.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr;
    if (TipHooks* hooks = m ? m->find<TipHooks>() : nullptr) {
        hooks->removeBagUpdateListener(*this);
    }
}

void EquipMaterialAddTipsView::drawCells() {
    // Every grid is given back before new ones are taken, otherwise the reassignment below would
    // lose the old ones uncached.
    giveBackCells();
    const TipHooks& store = bag();
    const engine::Size size = mTemplateCell->getSize();
    for (size_t i = 0; i < mArgs.candidateIds.size(); ++i) {
        // True only when the cells built so far have run out, so the list grows to the largest
        // candidate count seen and is never shortened.
        if (i == mCells.size()) {
            Cell& made = mCells.emplace_back();
            made.ui = mTemplateCell->clone();
            made.ui->setName("cell" + std::to_string(i + 1));
            mListCon->addChild(made.ui);
            // The handler captures the index, not the id, so a reused cell acts on whichever
            // candidate stands there after a redraw.
            made.tap = made.ui->connect(engine::WidgetEvents::Clicked,
                                        [this, i](const engine::WidgetEvent&) { onTapCell(i); });
        }
        Cell& cell = mCells[i];
        cell.ui->setVisible(true);
        // Index 5 goes to column 5 % 4 = 1 and row 5 / 4 = 1.
        cell.ui->setPosition(double(i % kColumns) * size.width, double(i / kColumns) * size.height);
        const int64_t id = mArgs.candidateIds[i];
        cell.grid.grid = &PropsGrid::getItem(app(), cell.ui->seekByName("itemCon"));
        // The token lets `giveBackCells` tell whether the grid still exists before touching its
        // raw pointer.
        cell.grid.token = cell.grid.grid->lifetimeToken();
        cell.grid.grid->setScale(kCellScale);
        // The grid and its icon take no touches, leaving the tap to the cell's own Clicked
        // handler.
        cell.grid.grid->getUI()->setTouchEnabled(false);
        cell.grid.grid->getIconArea()->setTouchEnabled(false);
        cell.grid.grid->setDataByPropsVo(store.getBagPropsVoById(id), std::nullopt);
        cell.ui->seekByName("imgSelect")->setVisible(std::ranges::find(chosen(), id) != chosen().end());
    }
    // Cells left from a longer list are hidden, not removed.
    for (size_t i = mArgs.candidateIds.size(); i < mCells.size(); ++i) {
        mCells[i].ui->setVisible(false);
    }
    drawCount();
}

void EquipMaterialAddTipsView::drawCount() {
    // Remembered for `onBagUpdateHandler`, which compares it with the list to notice dropped
    // choices.
    mDrawnChosen = chosen().size();
    const int64_t have = int64_t(chosen().size());
    mLabCount->setText(std::to_string(have) + "/" + std::to_string(mArgs.num));
    // With 3 needed, "2/3" is red and "3/3" green.
    Color::setLabelColor(*mLabCount, have < mArgs.num ? Color::getNotEnoughRedStr() : Color::getEnoughGreenStr());
}

void EquipMaterialAddTipsView::giveBackCells() {
    for (Cell& cell : mCells) {
        // The pool may be gone first at shutdown.
        if (cell.grid.grid && !cell.grid.token.expired()) {
            cell.grid.grid->cache();
        }
        cell.grid = {};
    }
}

void EquipMaterialAddTipsView::onTapCell(size_t index) {
    if (index >= mArgs.candidateIds.size()) {
        return;
    }
    const int64_t id = mArgs.candidateIds[index];
    auto at = std::ranges::find(chosen(), id);
    // Kept as a flag because the erase below invalidates the iterator.
    const bool wasChosen = at != chosen().end();
    if (wasChosen) {
        chosen().erase(at);
    } else if (int64_t(chosen().size()) < mArgs.num) {
        chosen().push_back(id);
    } else {
        // The needed count is reached: a tap on another candidate changes nothing and sends no
        // event.
        return;
    }
    mCells[index].ui->seekByName("imgSelect")->setVisible(!wasChosen);
    drawCount();
    app().globalEvents().dispatchEvent(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
}

void EquipMaterialAddTipsView::onBagUpdateHandler() {
    const TipHooks& store = bag();
    const auto gone = [&store](int64_t id) { return store.getBagPropsVoById(id) == nullptr; };
    // Erases from the shared list itself, so the slot sees the loss too.
    std::erase_if(chosen(), gone);
    std::erase_if(mArgs.candidateIds, gone);
    // The slot's host may have dropped them first: what counts is what this picker showed.
    const bool dropped = chosen().size() != mDrawnChosen;
    // Must follow the comparison, since drawing overwrites `mDrawnChosen`. If 3 were drawn and the
    // host already cut the list to 2, nothing is erased here, yet 2 != 3 still sends the event.
    drawCells();
    if (dropped) {
        app().globalEvents().dispatchEvent(Event::EQUIP_MATERIAL_SELECT_LIST_CHANGE);
    }
}
