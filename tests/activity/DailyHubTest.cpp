/*
 * Checks how the daily hub folds the flags of its tabs into one main menu point, and how a week
 * plan from the server becomes the calendar's grid of cells. The hub tests work on the manager
 * directly and compare the events of each call with the state left behind. The calendar tests send
 * a plan and read the flat cell list back one column at a time, so a plan has to arrive before a
 * column is read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "activity/ActivityWire.h"
#include "core/global/ConfigManager.h"
#include "game/activity/model/CalendarManager.h"
#include "game/activity/model/DailyManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "support/BusRecorder.h"

namespace {

using namespace activitytest;

// One step of the sequence below: the call's arguments and what must hold right after it.
struct RedPointCall {
    int64_t key;
    bool flag;
    std::vector<std::string> announced; // the hub's and the main menu's lines of this call
    bool daily;                         // the folded state after the call
};

TEST(DailyManager, EachCallHandsTheFoldedStateOnAndOnlyChangesAreAnnounced) {
    ClientFixture t{Start::NoWindows};
    auto& daily = t.module<DailyManager>();
    auto& menu = t.module<MainMenuManager>();
    BusRecorder hub{daily, DailyManager::LocalEvent::UPDATE_REDPOINT};
    BusRecorder bus{t.bus(), Event::MAIN_MENU_REDPOINTS_CHANGE};
    const std::string menuOn =
        "MAIN_MENU_REDPOINTS_CHANGE " + std::to_string(ModuleOpenConst::FunctionId::Daily) + " true";
    const std::string menuOff =
        "MAIN_MENU_REDPOINTS_CHANGE " + std::to_string(ModuleOpenConst::FunctionId::Daily) + " false";
    // A function never set differs from false, so the first call announces the menu's state.
    const RedPointCall calls[] = {
        {2, false, {"UPDATE_REDPOINT 2 false", menuOff}, false},
        {2, true, {"UPDATE_REDPOINT 2 true", menuOn}, true},
        {2, true, {}, true},
        {1, false, {"UPDATE_REDPOINT 1 false"}, true},
        {4, true, {"UPDATE_REDPOINT 4 true"}, true},
        {2, false, {"UPDATE_REDPOINT 2 false"}, true},
        {4, false, {"UPDATE_REDPOINT 4 false", menuOff}, false},
    };
    // Each call builds on the flags left by those before it. After the fifth call tabs 2 and 4 are
    // both on, so turning 2 off keeps the folded state on, and the menu changes only when 4 goes
    // off too.
    for (size_t i = 0; i < std::size(calls); ++i) {
        const RedPointCall& c = calls[i];
        SCOPED_TRACE(i);
        hub.clear();
        bus.clear();
        daily.setRedPointByKey(c.key, c.flag);
        // The hub's lines are put before the bus lines, so the expected order is by recorder and
        // says nothing about which event came first.
        std::vector<std::string> got = hub.lines;
        got.insert(got.end(), bus.lines.begin(), bus.lines.end());
        EXPECT_EQ(got, c.announced);
        EXPECT_EQ(daily.getIsDailyRedPoint(), c.daily);
        EXPECT_EQ(menu.getMainMenuRedPointState(ModuleOpenConst::FunctionId::Daily), c.daily);
        EXPECT_EQ(daily.getRedPointByKey(c.key), c.flag);
    }
    EXPECT_FALSE(daily.getRedPointByKey(3));
    // Keys 1, 2 and 4 were set. Reading the unset key 3 just above gave false without adding an
    // entry.
    EXPECT_EQ(daily.getRedPointData().size(), 3u);
}

TEST(DailyManager, TheMenuStateIsHandedOnEvenWhenTheFlagIsUnchanged) {
    ClientFixture t{Start::NoWindows};
    auto& daily = t.module<DailyManager>();
    auto& menu = t.module<MainMenuManager>();
    daily.setRedPointByKey(4, true);
    // Someone else turned the menu's daily point off; the next call, even unchanged, restores it.
    menu.setMainMenuRedPointState(ModuleOpenConst::FunctionId::Daily, false);
    daily.setRedPointByKey(4, true);
    EXPECT_TRUE(menu.getMainMenuRedPointState(ModuleOpenConst::FunctionId::Daily));
}

struct Day {
    int32_t weekDay;
    // Activity ids in the order sent, which matters when two of them share a time slot.
    std::vector<int32_t> ids;
};

struct Calendar : ActivityWire {
    CalendarManager& cal() { return t.module<CalendarManager>(); }
    void plan(const std::vector<Day>& days) {
        P::SC_ACTIVITY_WEEK_OPEN m;
        for (const Day& d : days) {
            auto* e = m.add_open_list();
            e->set_week_day(d.weekDay);
            for (int32_t id : d.ids) {
                e->add_activity_list(id);
            }
        }
        receive(m);
    }
    static std::string name(int64_t id) {
        return std::string(ConfigManager::getConfig("timelimit_activity_base", id).getString("name_c"));
    }
    // The seven cells of a week day, 1 Monday.
    std::vector<std::string> column(int weekDay) {
        // Needs a plan to have arrived, as the list is an empty optional before that. Column 0
        // holds the slot times, so week day 4 covers cells 28 to 34.
        const auto& cells = *cal().getCalendarList();
        return {cells.begin() + 7 * weekDay, cells.begin() + 7 * weekDay + 7};
    }
};

const std::vector<std::string> kEmptyDay(7, " - ");

TEST_F(Calendar, SlotsThenSevenDaysOfCellsFilledBySlotTime) {
    EXPECT_FALSE(cal().getCalendarList().has_value());
    // The slot times come from configuration and are there before any plan.
    EXPECT_EQ(cal().getBaseList(),
              (std::vector<std::string>{"12:00", "12:30", "19:30", "20:00", "20:30", "21:00", "21:30"}));
    BusRecorder ear{cal(), CalendarManager::LocalEvent::UPDATE_CALENDER};
    // 1007 at 19:30 and 1006 at 20:00; 1004 and 1005 share 20:30; 9999 has no row.
    plan({{1, {1006, 1007}}, {2, {1004, 1005}}, {3, {1001}}, {2, {1005, 1004, 9999}}, {5, {9999}}, {4, {1007}}});
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"UPDATE_CALENDER"}));
    ASSERT_TRUE(cal().getCalendarList().has_value());
    // Seven slots in eight columns, the times and the seven days, make 56 cells.
    ASSERT_EQ(cal().getCalendarList()->size(), 56u);
    EXPECT_EQ(column(0), cal().getBaseList());
    // Cells follow the slot time and not the order sent: 1007 lands at index 2 for 19:30, ahead of
    // 1006 at index 3 for 20:00.
    EXPECT_EQ(column(1), (std::vector<std::string>{" - ", " - ", name(1007), name(1006), " - ", " - ", " - "}));
    // The later entry for Tuesday replaced the first; of two in one slot the later one shows.
    EXPECT_EQ(column(2), (std::vector<std::string>{" - ", " - ", " - ", " - ", name(1004), " - ", " - "}));
    EXPECT_EQ(column(3)[0], name(1001));
    EXPECT_EQ(column(4)[2], name(1007));
    // The one id planned for this day has no row, so the column looks the same as that of a day
    // left out of the plan.
    EXPECT_EQ(column(5), kEmptyDay);
    EXPECT_EQ(column(6), kEmptyDay);
    EXPECT_EQ(column(7), kEmptyDay);
}

TEST_F(Calendar, AMissingDayIsEmptyAndTheNextDayKeepsItsColumn) {
    plan({{1, {1001}}, {2, {1001}}, {4, {1007}}, {5, {1001}}, {6, {1001}}, {7, {1001}}});
    EXPECT_EQ(column(3), kEmptyDay);
    // Cells are placed by the week day's number. If they were just appended, the missing Wednesday
    // would pull Thursday into column 3.
    EXPECT_EQ(column(4)[2], name(1007));
    // A new plan replaces every cell.
    plan({});
    EXPECT_EQ(cal().getCalendarList()->size(), 56u);
    // Starts at 1 because column 0 keeps the slot times even when the plan is empty.
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(column(d), kEmptyDay);
    }
}

} // namespace
