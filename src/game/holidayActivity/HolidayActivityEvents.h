#pragma once
#include <array>
#include <cstdint>

#include "core/common/EventName.h"
#include "game/holidayActivity/model/vo/CustomGiftVo.h"

// The holiday event's global events, each sent on by its controller as its request. The
// window's open event, OPEN_HOLIDAY_ACTIVITY_VIEW, is in game/event/Event.h, where the
// function-id links send it from.
namespace Event {

// The row whose slot candidates to ask for.
inline constexpr EventName<int64_t> SEND_DIY_AWARD_CHOOSE{"SEND_DIY_AWARD_CHOOSE"};
// The row and its three chosen items, by slot.
inline constexpr EventName<int64_t, std::array<ItemRecord, 3>> SEND_DIY_AWARD_CHOOSE_CONFIRM{
    "SEND_DIY_AWARD_CHOOSE_CONFIRM"};
// The row to claim without payment.
inline constexpr EventName<int64_t> SEND_DIY_AWARD_AWARD_GET{"SEND_DIY_AWARD_AWARD_GET"};

} // namespace Event
