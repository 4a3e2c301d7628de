/*
 * Runs the choice of three items for one gift row. Opening copies the row and its chosen items
 * into a working choice; selecting a slot loads its candidates into the grid, and a tap on a
 * candidate writes it into the selected slot. The confirm button steps on until all three are
 * filled, then sends the row id with the items and closes. Slots are numbered 1 to 3, with 0 for
 * none selected, while the arrays count from 0.
 */
#include "game/holidayActivity/view/CustomGiftChooseView.h"

#include <array>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "game/effect/UIEffectManager.h"
#include "game/holidayActivity/HolidayActivityEvents.h"
#include "game/holidayActivity/model/HolidayActivityManager.h"
#include "game/holidayActivity/view/CustomGiftCells.h"
#include "game/tip/PropsGrid.h"

namespace {

constexpr int64_t kConfirmText = 14285;
constexpr int64_t kNextText = 90003;
constexpr double kCellScale = 0.9;
constexpr const char* kCandidateHolder = "imgItem";

bool isSlot(int slot) { return slot >= 1 && slot <= 3; }
// Slot 3 gives index 2. Slot 0 would wrap to the largest size_t, so "none selected" must be ruled
// out before the call.
size_t at(int slot) { return static_cast<size_t>(slot - 1); }
} // namespace

// The remainder wraps slot 3 round to 1: from 2 with slot 3 filled, next is 3 and after is 1, so
// the result is 1. The slot after is not tested, because with `from` filled and fewer than three
// chosen one of the other two must be empty.
int CustomGiftChooseView::nextEmptySlot(int from, const SlotChoice& choice) {
    const int next = from % 3 + 1;
    const int after = next % 3 + 1;
    return choice[at(next)] ? after : next;
}

void CustomGiftChooseView::configUI() {
    BaseViewT103::configUI();
    setTitle("customTitle");
    mGrid = getWidget<engine::GridView>("gv");
    mBtnOk = getWidget<engine::Button>("btnOK");
    mLabDesc = mBtnOk->seek<engine::Label>("labDesc");
}

engine::Widget::Ptr CustomGiftChooseView::slotWidget(int slot) const {
    return getWidget("propsItem" + std::to_string(slot));
}

size_t CustomGiftChooseView::chosenCount() const {
    size_t n = 0;
    for (const auto& item : mChoice) {
        n += item.has_value();
    }
    return n;
}

void CustomGiftChooseView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    mOptions = args.as<Args>().options;
    const auto& selection = service<HolidayActivityManager>().getSelectedChooseGiftIdAndPos();
    const CustomGiftVo* row = selection ? service<HolidayActivityManager>().getDiyAwardActivityInfoById(selection->rowId) : nullptr;
    if (!row) {
        // Nothing to choose for: the dialog stays empty and sends nothing.
        mBtnOk->setEnabled(false);
        return;
    }
    // A copy, so the dialog keeps its row when the model's rows are replaced while it is open.
    mRow = *row;
    mChoice = row->getDiyAward();
    for (int slot = 1; slot <= 3; ++slot) {
        if (mChoice[at(slot)]) {
            showInSlot(slot);
        } else {
            slotWidget(slot)->seekByName("wasGetArea")->setVisible(true);
        }
    }
    // Read before the selection is set back to slot 0 below. With two items chosen and slot 3
    // stored the dialog starts at slot 3; with nothing chosen it starts at slot 1 whichever slot
    // was stored.
    const int stored = selection->slot;
    selectSlot(row->getDiyCount() == 0 || !isSlot(stored) ? 1 : stored);
    service<HolidayActivityManager>().setSelectedChooseGiftIdAndPos(row->getId(), 0);
}

bool CustomGiftChooseView::deactive() {
    UIEffectManager::disposeIfLive(mEffect);
    mGrid->setItemCount(0);
    // The slots are not grid cells, so no leave event covers them and their item cells are
    // released here.
    for (int slot = 1; slot <= 3; ++slot) {
        CustomGiftCells::release(slotWidget(slot)->seekByName(CustomGiftCells::kHolder));
    }
    mChoice = {};
    mSelected = 0;
    // Slot taps, candidate taps and the confirm button all test the row, so without one they do
    // nothing.
    mRow.reset();
    mCandidates.clear();
    mOptions.clear();
    return BaseViewT103::deactive();
}

void CustomGiftChooseView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    for (int slot = 1; slot <= 3; ++slot) {
        bindEvent(slotWidget(slot)->seekByName("slotTouchArea"), engine::WidgetEvents::Clicked,
                  [this, slot](const engine::WidgetEvent&) {
                      if (mRow) {
                          selectSlot(slot);
                      }
                  });
    }
    bindEvent<&CustomGiftChooseView::onConfirm>(mBtnOk, engine::WidgetEvents::Clicked);
    bindEvent(getWidget("btnNO"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
    // Cells coming into view are no player input: connected directly.
    mEnter = mGrid->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) {
        if (e.item && e.index >= 0) {
            onCandidateEnter(static_cast<size_t>(e.index), e.item);
        }
    });
    mLeave = mGrid->connect(engine::WidgetEvents::ItemLeave, [](const engine::WidgetEvent& e) {
        if (e.item) {
            CustomGiftCells::release(e.item->seekByName(kCandidateHolder));
        }
    });
}

void CustomGiftChooseView::unbindAllEvents() {
    BaseViewT103::unbindAllEvents();
    // Made with connect and not with bindEvent, so these two are cleared here.
    mEnter = {};
    mLeave = {};
}

void CustomGiftChooseView::selectSlot(int slot) {
    UIEffectManager::disposeIfLive(mEffect);
    mSelected = slot;
    auto marker = slotWidget(slot)->seekByName("wasGetArea");
    mEffect = app().modules().get<UIEffectManager>().play(kSelectEffect, marker);
    if (mEffect) {
        const auto size = marker->getSize();
        mEffect->setPosition(size.width / 2, size.height / 2);
        mEffect->setScale(kSelectEffectScale);
    }
    // Without candidates for the slot the grid keeps what it showed.
    if (at(slot) < mOptions.size()) {
        // Replaced before the reload, because entering cells read their candidate from this list
        // by index.
        mCandidates = mOptions[at(slot)];
        mGrid->setItemCount(mCandidates.size());
        mGrid->reloadData();
    }
    updateConfirm();
}

void CustomGiftChooseView::updateConfirm() {
    mLabDesc->setText(LanguageUtil::getLanguage(chosenCount() == 3 ? kConfirmText : kNextText));
    // The slot test comes first: active fills the slots through showInSlot before one is selected,
    // and index at(0) would be out of range.
    const bool enabled = isSlot(mSelected) && mChoice[at(mSelected)].has_value();
    mBtnOk->setEnabled(enabled);
    mBtnOk->loadTextures(enabled ? "component2.Btn_10.png" : "component2.Btn_52.png");
    mLabDesc->setParam("textStyle", std::string(enabled ? "t4" : "t3"));
    Color::setLabelColor(*mLabDesc, enabled ? "#412400" : "#c6c4bb");
}

void CustomGiftChooseView::showInSlot(int slot) {
    CustomGiftCells::show(slotWidget(slot)->seekByName(CustomGiftCells::kHolder), mChoice[at(slot)],
                          {.scale = kCellScale, .touchable = false});
    updateConfirm();
}

void CustomGiftChooseView::onCandidateEnter(size_t index, const engine::Widget::Ptr& cell) {
    if (index >= mCandidates.size()) {
        return;
    }
    const ItemRecord& item = mCandidates[index];
    CustomGiftCells::show(cell->seekByName(kCandidateHolder), item, {.scale = kCellScale, .touchable = false});
    const auto& chosen = mChoice[at(mSelected)];
    cell->seekByName("wasGetArea")->setVisible(chosen && chosen->tid == item.tid);
    auto touch = cell->seekByName("itemTouchArea");
    // A cell that enters again still has its earlier handler; without this one tap would run for
    // two indices.
    unbindEvent(touch, engine::WidgetEvents::Clicked);
    // The cell is found again at the tap: holding it here would tie it to its own child.
    bindEvent(touch, engine::WidgetEvents::Clicked, [this, index](const engine::WidgetEvent&) { onCandidateTap(index); });
}

void CustomGiftChooseView::onCandidateTap(size_t index) {
    const engine::Widget::Ptr cell = mGrid->getCell(index);
    if (!mRow || !cell || index >= mCandidates.size() || !isSlot(mSelected)) {
        return;
    }
    const ItemRecord item = mCandidates[index];
    const auto& chosen = mChoice[at(mSelected)];
    // A tap on the item already chosen changes nothing and goes to the item cell's own click
    // handler. Items match by template id alone, whatever their counts.
    if (chosen && chosen->tid == item.tid) {
        if (PropsGrid* grid = PropsGrid::findItem(*cell->seekByName(kCandidateHolder))) {
            grid->onClickShowAreaHandler();
        }
        return;
    }
    mChoice[at(mSelected)] = item;
    // Cells out of view are skipped: they get their mark in onCandidateEnter when they come in.
    for (size_t i : mGrid->getVisibleIndices()) {
        if (auto other = mGrid->getCell(i)) {
            other->seekByName("wasGetArea")->setVisible(other == cell);
        }
    }
    showInSlot(mSelected);
}

void CustomGiftChooseView::onConfirm() {
    if (!mRow || !isSlot(mSelected) || !mChoice[at(mSelected)]) {
        return;
    }
    if (chosenCount() == 3) {
        const std::array<ItemRecord, 3> chosen{*mChoice[0], *mChoice[1], *mChoice[2]};
        // Sent before closing, because deactive clears the row and the choice.
        app().globalEvents().dispatchEvent(Event::SEND_DIY_AWARD_CHOOSE_CONFIRM, mRow->getId(), chosen);
        close();
        return;
    }
    selectSlot(nextEmptySlot(mSelected, mChoice));
}
