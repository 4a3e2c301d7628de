#pragma once
#include <optional>

#include "core/common/EventName.h"
#include "game/role/model/vo/AutoFightVo.h"

// The global events of auto-battle.
namespace Event {

// Starts auto-battle: the request, or none to fight where the player stands; whether it
// starts as a counter-attack, or none.
inline constexpr EventName<std::optional<AutoFightVo>, std::optional<bool>> START_AUTO_FIGHT{"START_AUTO_FIGHT"};
inline constexpr EventName<> STOP_AUTO_FIGHT{"STOP_AUTO_FIGHT"};
// Fighting has actually begun.
inline constexpr EventName<std::optional<AutoFightVo>> REAL_START_AUTO_FIGHT{"REAL_START_AUTO_FIGHT"};
// Ends a counter-attack under way and forbids new ones until they are allowed again.
inline constexpr EventName<> STOP_COUNTERATTACK{"STOP_COUNTERATTACK"};

} // namespace Event
