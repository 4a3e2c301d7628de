#pragma once
#include <cstdint>
#include <optional>

#include "core/common/EventName.h"

// The investment window's and month cards' global events. The window's open event,
// OPEN_INVESMENT_ACTIVITY_VIEW, is in game/event/Event.h, where the function-id links send
// it from. The spellings are the events' names.
namespace Event {

// Opens the token purchase dialog of a plan (its tab type, 2 or 3).
inline constexpr EventName<int> OPEN_BUY_INVEST_MENT_VIEW{"OPEN_BUY_INVEST_MENT_VIEW"};
// Claims of an entry, each sent on as its take request.
inline constexpr EventName<int64_t> GET_LAY_BOSS_INVESTMENT_GIFT{"GET_LAY_BOSS_INVESTMENT_GIFT"};
inline constexpr EventName<int64_t> GET_TOWER_BOSS_INVESTMENT_GIFT{"GET_TOWER_BOSS_INVESTMENT_GIFT"};
// A plan's token was bought: the tab type of that plan (2 expedition, 3 trial tower).
inline constexpr EventName<int> BUY_TOKEN_UPDATE{"BUY_TOKEN_UPDATE"};
// A plan report was stored and its red point checked.
inline constexpr EventName<> LAY_BOSS_INVESTMENT_GIFT_UPDATE{"LAY_BOSS_INVESTMENT_GIFT_UPDATE"};
inline constexpr EventName<> TOWER_BOSS_INVESTMENT_GIFT_UPDATE{"TOWER_BOSS_INVESTMENT_GIFT_UPDATE"};
// A tab flag of the month-card model changed.
inline constexpr EventName<> INVESTMENT_ACTIVITY_RED_UPDATE{"INVESTMENT_ACTIVITY_RED_UPDATE"};
// An offer list changed: none after a full list, the offer id after an update (1 when the
// update matched no stored offer).
inline constexpr EventName<std::optional<int64_t>> WEEK_PREFERENTIAL_BUY_UPDAYE{"WEEK_PREFERENTIAL_BUY_UPDAYE"};
inline constexpr EventName<std::optional<int64_t>> MOON_PREFERENTIAL_BUY_UPDAYE{"MOON_PREFERENTIAL_BUY_UPDAYE"};
inline constexpr EventName<std::optional<int64_t>> FLASH_PREFERENTIAL_BUY_UPDAYE{"FLASH_PREFERENTIAL_BUY_UPDAYE"};
// The monthly or the weekly offer's new-gift flag changed.
inline constexpr EventName<> PREFERENTIAL_NEW_GIFT_UPDATE{"PREFERENTIAL_NEW_GIFT_UPDATE"};
// Asks for the offers' refresh times; they arrived.
inline constexpr EventName<> PREFERENTIAL_TIME_SEND{"PREFERENTIAL_TIME_SEND"};
inline constexpr EventName<> PREFERENTIAL_TIME_UPDATE{"PREFERENTIAL_TIME_UPDATE"};

} // namespace Event
