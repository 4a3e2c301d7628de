#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

namespace pt {
class pt_activity_week_open;
}
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

// The weekly calendar: the slots of `activity_calendar` and the cells of the server's weekly
// plan, the slot texts first and then Monday to Sunday, each day one cell per slot.
class CalendarManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CalendarManager";
    struct LocalEvent {
        static constexpr EventName<> UPDATE_CALENDER{"UPDATE_CALENDER"};
    };
    // The text of a slot no activity of the day fills.
    static constexpr std::string_view kEmptyCell = " - ";

    explicit CalendarManager(AppContext& ctx);

    void parseActivityCalenderMsg(const google::protobuf::RepeatedPtrField<pt::pt_activity_week_open>& openList);
    // None before the first plan.
    const std::optional<std::vector<std::string>>& getCalendarList() const { return mCalendarList; }
    const std::vector<std::string>& getBaseList() const { return mBaseList; }

private:
    std::vector<std::string> mBaseList;
    std::vector<int64_t> mCalenderTimeList;
    std::optional<std::vector<std::string>> mCalendarList;
};
