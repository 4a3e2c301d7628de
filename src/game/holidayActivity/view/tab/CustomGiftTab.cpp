/*
 * Draws the gift rows in a grid and turns taps into global events. Opening the tab and each row
 * update from the manager run draw, which copies the rows, reloads the grid and restarts the
 * countdown; cells are filled as they come into view. A tap that leads to a choice first stores
 * the row and slot in the manager, where the choice dialog reads them, and then dispatches its
 * event.
 */
#include "game/holidayActivity/view/tab/CustomGiftTab.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/holidayActivity/HolidayActivityEvents.h"
#include "game/holidayActivity/consts/HolidayActivityConst.h"
#include "game/holidayActivity/model/HolidayActivityManager.h"
#include "game/holidayActivity/view/CustomGiftCells.h"
#include "game/vip/VipEvents.h"

namespace {

constexpr int64_t kFreeName = 90001;
constexpr int64_t kPaidName = 90002;
constexpr int64_t kChooseFirst = 90004;
constexpr int64_t kClaim = 201010;
constexpr int64_t kUnit = 201014;
constexpr int64_t kLeft = 201030;
constexpr int64_t kTimeCaption = 202005;

void shown(const engine::Widget::Ptr& root, const char* name, bool on) { root->seekByName(name)->setVisible(on); }
} // namespace

std::string CustomGiftTab::priceText(int64_t price) {
    return hundredthsToText(price) + LanguageUtil::getLanguage(kUnit);
}

void CustomGiftTab::configUI() {
    View::configUI();
    mGrid = getWidget<engine::GridView>("gv");
}

void CustomGiftTab::active(const ViewArgs& args) {
    View::active(args);
    // Hidden first, because draw returns before the countdown when the manager has no rows yet.
    getWidget("labTime")->setVisible(false);
    draw();
}

bool CustomGiftTab::deactive() {
    // The countdown was started with this view and its label, so it must not run on after the tab
    // is hidden.
    mCountdown.stop();
    // The cells in view give their items back as they leave.
    mGrid->setItemCount(0);
    mRows.clear();
    return View::deactive();
}

void CustomGiftTab::bindAllEvents() {
    View::bindAllEvents();
    // Cells coming into view are no player input: connected directly.
    mEnter = mGrid->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) {
        if (e.item && e.index >= 0) {
            onCellEnter(static_cast<size_t>(e.index), e.item);
        }
    });
    mLeave = mGrid->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) {
        if (e.item) {
            releaseCell(e.item);
        }
    });
}

void CustomGiftTab::unbindAllEvents() {
    View::unbindAllEvents();
    // Connected directly, outside bindEvent, so the connections are cleared by hand.
    mEnter = {};
    mLeave = {};
}

void CustomGiftTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    service<HolidayActivityManager>().addEventListener<&CustomGiftTab::draw>(HolidayActivityManager::LocalEvent::CUSTOM_GIDT_INFO_UPDATE, this);
}

void CustomGiftTab::removeAllGlobalEventHandler() {
    // The manager may be gone by the time the tab is taken down, so it is looked up with a null
    // test; the base handlers are removed either way.
    if (auto* m = app().modules().find<HolidayActivityManager>()) {
        m->removeEventListener<&CustomGiftTab::draw>(HolidayActivityManager::LocalEvent::CUSTOM_GIDT_INFO_UPDATE, this);
    }
    View::removeAllGlobalEventHandler();
}

void CustomGiftTab::draw() {
    const auto& rows = service<HolidayActivityManager>().getDiyAwardActivityInfo();
    // Without rows the grid stays as it is; the update event calls this again once there is
    // something to draw.
    if (!rows) {
        return;
    }
    // A copy: the cells bind to the rows they show, and the next info replaces the model's.
    mRows = *rows;
    mGrid->setItemCount(mRows.size());
    mGrid->reloadData();
    startCountdown();
}

void CustomGiftTab::startCountdown() {
    // Stopped before the end time is looked up, so that an old countdown does not run on when
    // there is no end time any more.
    mCountdown.stop();
    const std::optional<int64_t> end = service<HolidayActivityManager>().getEndTimeByActivityId(HolidayActivityConst::ActivityType::CustomGift);
    auto label = getWidget<engine::RichLabel>("labTime");
    if (!end) {
        label->setVisible(false);
        return;
    }
    mCountdown.startEnd(*this, label, *end, kTimeCaption);
}

void CustomGiftTab::onCellEnter(size_t index, const engine::Widget::Ptr& cell) {
    if (index >= mRows.size()) {
        return;
    }
    const CustomGiftVo& row = mRows[index];
    const int times = row.getCount();
    const bool usedUp = times == 0;
    const bool free = row.getPrice() == 0;
    const bool chosen = row.getDiyCount() > 0;

    cell->seek<engine::RichLabel>("richGiftName")
        ->setText(free ? LanguageUtil::getLanguage(kFreeName)
                       : LanguageUtil::getLanguage(kPaidName, hundredthsToText(row.getPrice())));
    auto button = cell->seek<engine::Button>("btnGet");
    // The missing choice outranks the price: even a free row shows kChooseFirst until it has an
    // item. After that a price of 0 shows kClaim and another price shows itself.
    button->seek<engine::Label>("btnLab")
        ->setText(!chosen ? LanguageUtil::getLanguage(kChooseFirst)
                          : (free ? LanguageUtil::getLanguage(kClaim) : priceText(row.getPrice())));
    // With a count of 0 a free row shows imgWasGet and a paid row labGetDesc, and the button and
    // the count are hidden. With purchases left neither mark shows.
    shown(cell, "labGetDesc", usedUp && !free);
    shown(cell, "imgWasGet", usedUp && free);
    button->setVisible(!usedUp);
    auto count = cell->seek<engine::Label>("labCount");
    count->setText(LanguageUtil::getLanguage(kLeft, int64_t(times)));
    count->setVisible(!usedUp);

    // The bonus: the first fixed award, or an empty cell.
    auto bonus = cell->seekByName("freePropsItem");
    const auto& fix = row.getFixAward();
    if (fix.empty()) {
        CustomGiftCells::showEmpty(bonus->seekByName(CustomGiftCells::kHolder));
    } else {
        CustomGiftCells::show(bonus->seekByName(CustomGiftCells::kHolder), fix.front());
    }
    shown(bonus, "wasGetArea", usedUp);

    const size_t n = row.getDiyCount();
    // The slot handlers capture the id by value, since draw replaces mRows and a reference into it
    // would dangle.
    const int64_t rowId = row.getId();
    for (int i = 1; i <= kSlots; ++i) {
        auto slot = cell->seekByName("propsItem" + std::to_string(i));
        // The chosen items sit in the first slots, so a count of 2 gives slots 1 and 2 an item and
        // leaves slot 3 with the add picture.
        const bool has = static_cast<size_t>(i) <= n;
        auto tapArea = slot->seekByName("addArea");
        auto change = slot->seekByName("imgChange");
        shown(slot, "imgAdd", !has);
        shown(slot, "wasGetArea", has && usedUp);
        change->setVisible(has && times > 0);
        tapArea->setVisible(!usedUp);
        // An empty record makes show give the holder's cell back, so a reused grid cell does not
        // keep an item of its former row.
        CustomGiftCells::show(slot->seekByName(CustomGiftCells::kHolder),
                              has ? row.getDiyAward()[static_cast<size_t>(i - 1)] : std::nullopt);
        // Bound anew for the row the cell now shows.
        for (const auto& target : {tapArea, change}) {
            unbindEvent(target, engine::WidgetEvents::Clicked);
            bindEvent(target, engine::WidgetEvents::Clicked,
                      [this, rowId, i](const engine::WidgetEvent&) { chooseForSlot(rowId, i); });
        }
    }
    // Without this a cell filled a second time would also act for its earlier row. The new handler
    // holds a copy of the whole row, so the button acts on what the cell showed when it was
    // filled.
    unbindEvent(button, engine::WidgetEvents::Clicked);
    bindEvent(button, engine::WidgetEvents::Clicked, [this, row](const engine::WidgetEvent&) { onRowButton(row); });
}

// Must cover the holders onCellEnter fills, the bonus and slots 1 to 3; a holder added there needs
// its release here too.
void CustomGiftTab::releaseCell(const engine::Widget::Ptr& cell) {
    CustomGiftCells::release(cell->seekByName("freePropsItem")->seekByName(CustomGiftCells::kHolder));
    for (int i = 1; i <= kSlots; ++i) {
        CustomGiftCells::release(cell->seekByName("propsItem" + std::to_string(i))->seekByName(CustomGiftCells::kHolder));
    }
}

// The label follows the price, the action the paid gift: a row is chosen first, then claimed
// without a paid gift or bought with one.
void CustomGiftTab::onRowButton(const CustomGiftVo& row) {
    auto& events = app().globalEvents();
    if (row.getDiyCount() == 0) {
        // Slot 0 names no particular slot; the dialog then starts at slot 1.
        service<HolidayActivityManager>().setSelectedChooseGiftIdAndPos(row.getId(), 0);
        events.dispatchEvent(Event::SEND_DIY_AWARD_CHOOSE, row.getId());
    } else if (row.getDirectPurchaseGiftId() == 0) {
        events.dispatchEvent(Event::SEND_DIY_AWARD_AWARD_GET, row.getId());
    } else {
        // The purchase is requested by goods id, not by the gift id tested above.
        events.dispatchEvent(Event::REQUEST_RECHARGE_MONEY, row.getGoodsId());
    }
}

void CustomGiftTab::chooseForSlot(int64_t rowId, int slot) {
    // Stored before the event goes out, because the dialog reads the row and slot as it opens.
    service<HolidayActivityManager>().setSelectedChooseGiftIdAndPos(rowId, slot);
    app().globalEvents().dispatchEvent(Event::SEND_DIY_AWARD_CHOOSE, rowId);
}
