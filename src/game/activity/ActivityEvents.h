#pragma once
#include <cstdint>
#include <optional>

#include "core/common/EventName.h"

// The activities' and offers' global events.
namespace Event {

// The HUD's activity entry is to be chosen again: after the HUD is built and after every
// change of activity state.
inline constexpr EventName<> UPDATE_ACTIVITY_ENTER_ICON{"UPDATE_ACTIVITY_ENTER_ICON"};
// The monthly or the weekly offer's new-gift flag changed.
inline constexpr EventName<> PREFERENTIAL_NEW_GIFT_UPDATE{"PREFERENTIAL_NEW_GIFT_UPDATE"};
// A daily deal was bought.
inline constexpr EventName<> DAILY_DEAL_BUY_UPDAYE{"DAILY_DEAL_BUY_UPDAYE"};
// Heard by the tower activity: its window (the page to show).
inline constexpr EventName<std::optional<int64_t>> OPEN_TOWER_ACTIVITY_VIEW{"OPEN_TOWER_ACTIVITY_VIEW"};

} // namespace Event
