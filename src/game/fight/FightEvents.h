#pragma once
#include <cstdint>
#include <optional>

#include "core/common/EventName.h"

// The fight folder's global events.
namespace Event {

// Asks the fight controller to send the use request of a skill from the own role: the skill
// id and the client id of the target, or none for the selected one. A target that is gone by
// then drops the request.
inline constexpr EventName<int64_t, std::optional<int64_t>> SEND_USE_SKILL{"SEND_USE_SKILL"};

// The pet's joint attack with its owner was switched on or off.
inline constexpr EventName<> PET_ATTACK_TOGETHER_CHANGE{"PET_ATTACK_TOGETHER_CHANGE"};

} // namespace Event
