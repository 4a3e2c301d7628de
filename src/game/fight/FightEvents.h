#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "game/pet/PetEvents.h"
#include "game/role/RoleEvents.h"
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

// A skill button's press: the skill and the HUD slot it sits in (not used by the fight).
struct UseSkillRecord {
    int64_t id = 0;
    int index = 0;
};
// Asks the own role to use a skill, or (none) to fight on with what the fight chooses.
inline constexpr EventName<std::optional<UseSkillRecord>> USE_SKILL{"USE_SKILL"};

// A skill sent by its id alone, with the server id of its target when it has one.
struct UseSkillOnlyIdRecord {
    int64_t skillId = 0;
    std::optional<int64_t> targetId;
};
inline constexpr EventName<UseSkillOnlyIdRecord> SEND_USE_SKILL_ONLY_SKILL_ID{"SEND_USE_SKILL_ONLY_SKILL_ID"};

// A cast of an actor other than the own role: the caster's client id (none: no caster) and
// the server id and kind of its target.
struct CasterSkillRecord {
    int64_t skillId = 0;
    std::optional<int64_t> attacker;
    int64_t targetID = 0;
    LivethingConst::LivethingType targetType = LivethingConst::Monster;
};
// The own role's summoned boss casts.
inline constexpr EventName<CasterSkillRecord> SUMMO_BOSS_USE_SKILL{"SUMMO_BOSS_USE_SKILL"};
// A pet casts.
inline constexpr EventName<CasterSkillRecord> PET_SEND_USE_SKILL{"PET_SEND_USE_SKILL"};

// The scene's interaction service: the selection changed, or the interaction is to be left
// alone.
struct InteractiveThingRecord {
    bool isChange = false;
    bool isIgnore = false;
    int selectSoureType = 0;
};
inline constexpr EventName<InteractiveThingRecord> INTERACTIVE_THING{"INTERACTIVE_THING"};

// The own role walks towards a target to use a skill on it, and casts at a target: the skill,
// the target's server id and kind.
inline constexpr EventName<int64_t, int64_t, LivethingConst::LivethingType> ROLE_READY_TO_ATT_TARGET{
    "ROLE_READY_TO_ATT_TARGET"};
inline constexpr EventName<int64_t, int64_t, LivethingConst::LivethingType> ROLE_ATT_TARGET{"ROLE_ATT_TARGET"};

// Ends the durative skill of the id.
inline constexpr EventName<int64_t> CANCEL_SINGLE_SKILL{"CANCEL_SINGLE_SKILL"};
// A skill's use request went out: the skill panel plays its press effect.
inline constexpr EventName<int64_t> PLAY_MAIN_UI_SKILL_EFFECT{"PLAY_MAIN_UI_SKILL_EFFECT"};
// The treasure-dig skill was used.
inline constexpr EventName<> NOTIFI_USE_TREASURE_MAP{"NOTIFI_USE_TREASURE_MAP"};

// The switch-target button.
inline constexpr EventName<> RANDOM_SELECT_NEW_TARGET{"RANDOM_SELECT_NEW_TARGET"};

// A fight warning for the HUD to show: its text and how long it stays (ms).
inline constexpr EventName<std::string, int64_t> SHOW_FIGHT_WARN{"SHOW_FIGHT_WARN"};

} // namespace Event
