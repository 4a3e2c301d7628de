#pragma once
#include <cstdint>
#include <optional>

#include "core/common/EventName.h"

// The faction war's global events.
namespace Event {

// Auto-battle sends the player to an armour collect point.
inline constexpr EventName<> READY_TO_MAKE_UP{"READY_TO_MAKE_UP"};
// Asks for the war's information.
inline constexpr EventName<> REQ_CAMP_WAR_INFO{"REQ_CAMP_WAR_INFO"};
// Opens the statistics window on a `StatisticViewTab`; without one on the award tab.
inline constexpr EventName<std::optional<int>> OPEN_CAMP_WAR_STATISTIC_VIEW{"OPEN_CAMP_WAR_STATISTIC_VIEW"};
// Claims the award of an `AwardViewType`.
inline constexpr EventName<int> REQ_CAMP_WAR_GET_AWARD{"REQ_CAMP_WAR_GET_AWARD"};
// Asks for an element's hit points, by its element id.
inline constexpr EventName<int64_t> GET_CAMP_WAR_ELEMENT_HP{"GET_CAMP_WAR_ELEMENT_HP"};
// The scene HUD tells the guide that a round has started.
inline constexpr EventName<> CAMP_WAR_ROUND_START{"CAMP_WAR_ROUND_START"};
// A war tower's head asks for its damage (scene object id) and hears the answer
// (scene object id, player count, damage).
inline constexpr EventName<int64_t> GET_CAMP_WAR_TOWER_HURT{"GET_CAMP_WAR_TOWER_HURT"};
inline constexpr EventName<int64_t, int64_t, int64_t> CAMP_WAR_TOWER_HURT_BACK{"CAMP_WAR_TOWER_HURT_BACK"};

} // namespace Event
