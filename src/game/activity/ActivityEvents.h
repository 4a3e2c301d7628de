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
// An activity state changed (the random encounters arrived); the HUD's entry follows.
inline constexpr EventName<> UDDATE_ACTIVITY_STATE{"UDDATE_ACTIVITY_STATE"};
// A window opened over the automatic tasks stops them, and starts them again as it closes.
inline constexpr EventName<> STOP_AUTO_TASK{"STOP_AUTO_TASK"};
inline constexpr EventName<> RECOVER_AUTO_TASK{"RECOVER_AUTO_TASK"};
// The retrieval tab retrieves: the kind (`ActivityConst::FindResourcesType`) and the id.
inline constexpr EventName<int64_t, int64_t> SEND_GET_LOST_REWARD{"SEND_GET_LOST_REWARD"};

} // namespace Event
