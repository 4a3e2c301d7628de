#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"

namespace engine {
class GridView;
}

// The daily hub's weekly timetable: the times down the first column, then Monday to Sunday,
// today's column lit. The hub's activity points step aside while it shows.
class CalendarTab : public View {
public:
    GAME_VIEW(CalendarTab, View);
    static constexpr std::string_view kModuleName = "CalendarTab";
    static constexpr const char* UI_FILENAME = "ui/activity/calendarTab.ui";
    static constexpr size_t kRows = 7;
    static constexpr double kFirstDayX = 187;
    static constexpr double kColumnWidth = 110;
    static constexpr std::string_view kTodayColour = "#fffcec";
    static constexpr std::string_view kOtherColour = "#a7a5a6";
    static constexpr std::string_view kTimeColour = "#d6c1a5";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Monday 1 to Sunday 7; 0 before the first showing.
    int getWeekDay() const { return mWeekDay; }
    // The entry (from 1) a grid cell (from 0) shows: the grid runs column by column.
    size_t entryOfCell(size_t cell) const;
    // The grid cell (from 0) of an entry (from 1).
    size_t cellOfEntry(size_t entry) const;
    const std::shared_ptr<engine::GridView>& getGrid() const { return mGv; }

    // The weekday of the server time in the server zone, Monday 1 to Sunday 7.
    static int weekDayOf(int64_t serverTime);

private:
    void refresh();
    void onItemEnter(size_t cell, const engine::Widget::Ptr& item);
    void setHubPointsVisible(bool visible);

    std::shared_ptr<engine::GridView> mGv;
    std::shared_ptr<engine::Widget> mImgToday;
    engine::ScopedConnection mEnter;
    size_t mColumns = 1;
    int mWeekDay = 0;
};
