/*
 * Lays the manager's flat calendar list out so that it reads down the columns, although the grid
 * view numbers its cells along the rows. A refresh works out the column count and the weekday
 * before it reloads, and the cells that enter afterwards use both to pick and colour their text.
 * Showing the tab refreshes it and hides the parent hub's points, hiding it gives them back, and
 * the manager's update event refreshes it again.
 */
#include "game/activity/view/CalendarTab.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "game/activity/model/CalendarManager.h"
#include "game/activity/view/DailyMainView.h"

int CalendarTab::weekDayOf(int64_t serverTime) {
    // The weekly plan is the server's: its weekday, whatever the device's zone.
    const int day = TimeUtil::timeConversion(serverTime, TimeUtil::Zone::Server).weekday; // Sunday 1
    // Wednesday arrives as 4 and leaves as 3, while Sunday, the 1 of the conversion, goes to the
    // end as 7.
    return day == 1 ? 7 : day - 1;
}

void CalendarTab::configUI() {
    View::configUI();
    mGv = getWidget<engine::GridView>("gv");
    mImgToday = getWidget("imgToday");
}

void CalendarTab::bindAllEvents() {
    View::bindAllEvents();
    mEnter = mGv->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) {
        if (e.item && e.index >= 0) {
            onItemEnter(static_cast<size_t>(e.index), e.item);
        }
    });
}

void CalendarTab::unbindAllEvents() {
    View::unbindAllEvents();
    mEnter = {};
}

void CalendarTab::active(const ViewArgs& args) {
    View::active(args);
    refresh();
    setHubPointsVisible(false);
}

bool CalendarTab::deactive() {
    setHubPointsVisible(true);
    return View::deactive();
}

void CalendarTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    app().modules().get<CalendarManager>().addEventListener<&CalendarTab::refresh>(
        CalendarManager::LocalEvent::UPDATE_CALENDER, this);
}

void CalendarTab::removeAllGlobalEventHandler() {
    // At teardown the context, its modules or the manager may be gone already, so each is tested
    // before use.
    AppContext* ctx = AppContext::currentOrNull();
    if (ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr) {
        if (auto* calendar = m->find<CalendarManager>()) {
            calendar->removeEventListener<&CalendarTab::refresh>(CalendarManager::LocalEvent::UPDATE_CALENDER, this);
        }
    }
    View::removeAllGlobalEventHandler();
}

void CalendarTab::setHubPointsVisible(bool visible) {
    if (auto* hub = dynamic_cast<DailyMainView*>(getParent())) {
        hub->setScoreConVisible(visible);
    }
}

// With 8 columns, cell 10 lies in column 2, row 1, and shows entry 2 * 7 + 1 + 1 = 16.
size_t CalendarTab::entryOfCell(size_t cell) const {
    const size_t column = cell % mColumns;
    const size_t row = cell / mColumns;
    return column * kRows + row + 1;
}

// The inverse of entryOfCell: entry 16 gives column 2, row 1, so cell 10. An entry of 0 would wrap
// in the unsigned subtraction.
size_t CalendarTab::cellOfEntry(size_t entry) const {
    const size_t column = (entry - 1) / kRows;
    const size_t row = (entry - 1) % kRows;
    return row * mColumns + column;
}

void CalendarTab::refresh() {
    const auto& list = app().modules().get<CalendarManager>().getCalendarList();
    const size_t count = list ? list->size() : 0;
    // Rounds up to whole columns: 50 entries take 8. An empty list still leaves 1, as entryOfCell
    // divides by it.
    mColumns = count == 0 ? 1 : (count + kRows - 1) / kRows;
    mWeekDay = weekDayOf(app().gameManager().getClientTime());
    mImgToday->setPosition(kFirstDayX + (mWeekDay - 1) * kColumnWidth, mImgToday->getPositionY());
    mGv->setColumns(static_cast<int>(mColumns));
    // The last column counts in full even when the list ends inside it; onItemEnter leaves the
    // surplus cells blank.
    mGv->setItemCount(count == 0 ? 0 : mColumns * kRows);
    mGv->reloadData();
}

void CalendarTab::onItemEnter(size_t cell, const engine::Widget::Ptr& item) {
    auto label = item->seek<engine::Label>("labText");
    if (!label) {
        return;
    }
    const auto& list = app().modules().get<CalendarManager>().getCalendarList();
    const size_t k = entryOfCell(cell);
    label->setText(list && k <= list->size() ? (*list)[k - 1] : std::string());
    const size_t today = static_cast<size_t>(mWeekDay);
    if (k <= kRows) {
        label->setTextColor(Color::convertToColor(kTimeColour));
        label->setTextHorizontalAlignment(engine::Label::HAlign::Left);
    } else {
        // The first seven entries are the times, so day 3 owns entries 22 to 28.
        const bool isToday = k > kRows * today && k <= kRows * today + kRows;
        label->setTextColor(Color::convertToColor(isToday ? kTodayColour : kOtherColour));
        label->setTextHorizontalAlignment(engine::Label::HAlign::Center);
    }
}
