#pragma once
#include <cstdint>
#include <optional>

#include "core/common/EventName.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"

// The seven-day event's global events. The window's open event, OPEN_SEVEN_ACTIVITY_VIEW, is
// in game/event/Event.h, where the function-id links send it from.
namespace Event {

// Claims, each sent on as its request.
inline constexpr EventName<int64_t> GET_SEVEN_DAY_TASK_GIFT{"GET_SEVEN_DAY_TASK_GIFT"};
inline constexpr EventName<> GET_SEVEN_DAY_TASK_THIRTH_FREE_GIFT{"GET_SEVEN_DAY_TASK_THIRTH_FREE_GIFT"};
inline constexpr EventName<> GET_SEVEN_DAY_FREE_GIFT{"GET_SEVEN_DAY_FREE_GIFT"};
inline constexpr EventName<int64_t> GET_SEVEN_DAY_TASK_PROGRESS_GIFT{"GET_SEVEN_DAY_TASK_PROGRESS_GIFT"};
inline constexpr EventName<int64_t> GET_SEVEN_DAY_ORDER_GIFT{"GET_SEVEN_DAY_ORDER_GIFT"};
inline constexpr EventName<> GET_SEVEN_DAY_BUY_ORDER{"GET_SEVEN_DAY_BUY_ORDER"};
inline constexpr EventName<> GET_SEVEN_DAY_GET_WEAPON{"GET_SEVEN_DAY_GET_WEAPON"};

// The event's dialogs.
inline constexpr EventName<> OPEN_SEVEN_DAY_AWARD_VIEW{"OPEN_SEVEN_DAY_AWARD_VIEW"};
inline constexpr EventName<SevenDayGiftRecord> OPEN_SEVEN_PROMPT_VIEW{"OPEN_SEVEN_PROMPT_VIEW"};
inline constexpr EventName<> OPEN_SEVEN_BUY_ORDER_VIEW{"OPEN_SEVEN_BUY_ORDER_VIEW"};
inline constexpr EventName<> OPEN_SEVEN_PRIVILEGE_GET_VIEW{"OPEN_SEVEN_PRIVILEGE_GET_VIEW"};

// The record changed in place: gifts, tasks, progress gifts or the free-30 gift.
inline constexpr EventName<> SEVEN_DAY_ACTIVITY_UPDATE{"SEVEN_DAY_ACTIVITY_UPDATE"};
// The event progress changed.
inline constexpr EventName<> SEVEN_DAY_ACTIVITY_PROGRESS_UPDATE{"SEVEN_DAY_ACTIVITY_PROGRESS_UPDATE"};
// The battle pass changed: the pass state before (none without a pass panel) and now.
inline constexpr EventName<std::optional<int>, int> SEVEN_DAY_ACTIVITY_ORDER_UPDATE{"SEVEN_DAY_ACTIVITY_ORDER_UPDATE"};
// The cumulative recharge changed.
inline constexpr EventName<> SEVEN_DAY_TODAY_CHANGE_UPDATE{"SEVEN_DAY_TODAY_CHANGE_UPDATE"};

} // namespace Event
