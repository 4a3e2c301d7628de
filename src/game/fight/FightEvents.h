#pragma once
#include <cstdint>
#include <optional>

#include "game/scene/LivethingConst.h"

#include "core/common/EventName.h"

// The fight folder's global events.
namespace Event {

// Asks the fight controller to send the use request of a skill from the own role: the skill
// id and the client id of the target, or none for the selected one. A target that is gone by
// then drops the request.
inline constexpr EventName<int64_t, std::optional<int64_t>> SEND_USE_SKILL{"SEND_USE_SKILL"};

// The pet's joint attack with its owner was switched on or off.
inline constexpr EventName<> PET_ATTACK_TOGETHER_CHANGE{"PET_ATTACK_TOGETHER_CHANGE"};

// The own role, or its pet, is struck by a skill meant for enemies: the caster's id and kind.
inline constexpr EventName<int64_t, LivethingConst::LivethingType> ROLE_BE_ATTACK{"ROLE_BE_ATTACK"};
inline constexpr EventName<int64_t, LivethingConst::LivethingType> ROLE_PET_BE_ATTACK{"ROLE_PET_BE_ATTACK"};

// A struck actor's hit points changed by a seen cast.
struct SeeFighting {
    int64_t attackerID = 0;
    int64_t targetID = 0;
    LivethingConst::LivethingType attackType = LivethingConst::Player;
    LivethingConst::LivethingType targetType = LivethingConst::Player;
};
inline constexpr EventName<SeeFighting> SEE_FIGHTING{"SEE_FIGHTING"};

// The own role showed a recovery outside a cast.
inline constexpr EventName<> ROLE_HP_RECOVER{"ROLE_HP_RECOVER"};

} // namespace Event
