/*
 * Builds a flat list of calendar texts. The constructor fixes the slots; each weekly message then
 * builds every cell afresh on top of them and replaces the list before announcing it, so nothing
 * of the previous plan remains.
 */
#include "game/activity/model/CalendarManager.h"

#include <map>

#include "core/global/ConfigManager.h"
#include "core/utils/LogUtil.h"
#include "pt.pb.h"

CalendarManager::CalendarManager(AppContext& ctx) : Model(ctx) {
    for (int64_t key = 1;; ++key) {
        const cfg::View row = ConfigManager::getConfig("activity_calendar", key);
        // Keys have to run from 1 without a gap, because the first missing one ends the slots.
        if (!row) {
            break;
        }
        mBaseList.emplace_back(row.getString("time_str"));
        mCalenderTimeList.push_back(row.getInt("time"));
    }
    log_info("activity_calendar loaded: ", mBaseList.size(), " slots");
}

void CalendarManager::parseActivityCalenderMsg(
    const google::protobuf::RepeatedPtrField<pt::pt_activity_week_open>& openList) {
    std::map<int64_t, const pt::pt_activity_week_open*> days;
    for (const pt::pt_activity_week_open& day : openList) {
        // A weekday sent twice keeps its last entry.
        days[day.week_day()] = &day;
    }
    std::vector<std::string> cells = mBaseList;
    for (int64_t weekDay = 1; weekDay <= 7; ++weekDay) {
        auto day = days.find(weekDay);
        for (int64_t slot : mCalenderTimeList) {
            std::string cell(kEmptyCell);
            if (day != days.end()) {
                // The day's last activity of the slot fills it; an id without a row fills none.
                for (int32_t id : day->second->activity_list()) {
                    const cfg::View row = ConfigManager::getConfig("timelimit_activity_base", id);
                    if (row && row.getInt("calender_time") == slot) {
                        cell = std::string(row.getString("name_c"));
                    }
                }
            }
            // Empty slots add a cell too, since position alone tells day and slot: with 4 slots,
            // the first cell of day 2 sits at index 4 + 4 = 8.
            cells.push_back(std::move(cell));
        }
    }
    mCalendarList = std::move(cells);
    dispatchEvent(LocalEvent::UPDATE_CALENDER);
}
