#pragma once
#include <cstdint>

#include "core/common/EventName.h"
#include "game/scene/StateConsts.h"

class LivethingVo;

// What `DEAD` carries: the record that died, valid for the dispatch.
struct LivethingDeadRecord {
    const LivethingVo* thingData = nullptr;
};

// What the buff events carry: the buff whose record came, went or changed (0 for the whole
// list at `BUFF_INIT`).
struct LivethingBuffRecord {
    int64_t buffId = 0;
};

// What `FIGHT_CHANGE` carries: the signed change of combat power, whether it is no real
// change, and whether no floating number shows for it.
struct FightChangeRecord {
    int64_t changeValue = 0;
    bool isFake = false;
    bool isNoPiaoZi = false;
};

// The events a live record (and the own role's record and actor) sends on itself.
namespace LivethingVoEvent {

inline constexpr EventName<LivethingDeadRecord> DEAD{"DEAD"};
inline constexpr EventName<LivethingBuffRecord> BUFF_INIT{"BUFF_INIT"};
inline constexpr EventName<LivethingBuffRecord> BUFF_ADD{"BUFF_ADD"};
inline constexpr EventName<LivethingBuffRecord> BUFF_REMOVE{"BUFF_REMOVE"};
inline constexpr EventName<LivethingBuffRecord> BUFF_UPDATE{"BUFF_UPDATE"};

// The own role's record.
inline constexpr EventName<> SHOW_WEAPON_CHANGE{"SHOW_WEAPON_CHANGE"};
inline constexpr EventName<> MAKE_UP_CHANGE{"MAKE_UP_CHANGE"};
inline constexpr EventName<> PICK_HEAVY_STATE_CHANGE{"PICK_HEAVY_STATE_CHANGE"};
// The skill being sung.
inline constexpr EventName<int64_t> START_SING{"START_SING"};
inline constexpr EventName<> STOP_SING{"STOP_SING"};
inline constexpr EventName<> MAX_HP_CHANGE{"MAX_HP_CHANGE"};
inline constexpr EventName<> SHOW_HP_CHANGE{"SHOW_HP_CHANGE"};
inline constexpr EventName<> EXP_CHANGE{"EXP_CHANGE"};
inline constexpr EventName<> MAX_EXP_CHANGE{"MAX_EXP_CHANGE"};
inline constexpr EventName<FightChangeRecord> FIGHT_CHANGE{"FIGHT_CHANGE"};
// The role joined, left or changed its team.
inline constexpr EventName<> TEAM_ID_CHANGE{"TEAM_ID_CHANGE"};
// The own role mounted or dismounted, took off or landed, or changed its pace.
inline constexpr EventName<> HORSE_STATE_CHANGE{"HORSE_STATE_CHANGE"};
inline constexpr EventName<> FLYING_STATE_CHANGE{"FLYING_STATE_CHANGE"};
inline constexpr EventName<> MOVE_MODE_CHANGE{"MOVE_MODE_CHANGE"};

// A player's record, each after the new value is readable.
inline constexpr EventName<> LEVEL_CHANGE{"LEVEL_CHANGE"};
inline constexpr EventName<> ZHUANSHENG_LEVEL_CHANGE{"ZHUANSHENG_LEVEL_CHANGE"};
inline constexpr EventName<> SHOW_MODEL_CHANGE{"SHOW_MODEL_CHANGE"};

// The records the HUD heads draw: a player's (name, pet shield, PK mode) and the own role's
// (colosseum hit points, career, portrait, VIP, god armour and shield; the mount's above), each sent
// after the new value is readable.
inline constexpr EventName<> NAME_CHANGE{"NAME_CHANGE"};
inline constexpr EventName<> PET_SHIELD_CHANGE{"PET_SHIELD_CHANGE"};
inline constexpr EventName<> PET_MAX_SHIELD_CHANGE{"PET_MAX_SHIELD_CHANGE"};
inline constexpr EventName<> PK_MODE_CHANGE{"PK_MODE_CHANGE"};
inline constexpr EventName<> ACTIVITY_MAX_HP_CHANGE{"ACTIVITY_MAX_HP_CHANGE"};
inline constexpr EventName<> ACTIVITY_HP_CHANGE{"ACTIVITY_HP_CHANGE"};
inline constexpr EventName<> CAREER_CHANGE{"CAREER_CHANGE"};
inline constexpr EventName<> HEAD_ICON_CHANGE{"HEAD_ICON_CHANGE"};
inline constexpr EventName<> VIP_CHANGE{"VIP_CHANGE"};
inline constexpr EventName<> GOD_ARMOR_CHANGE{"GOD_ARMOR_CHANGE"};
inline constexpr EventName<> GOD_SHIELD_CHANGE{"GOD_SHIELD_CHANGE"};

// The own character's actor: its new action state.
inline constexpr EventName<StateConsts::States> STATE_CHANGE{"STATE_CHANGE"};
// Any record (and the own role's proxy after it): whether the whirlwind now spins.
inline constexpr EventName<bool> WHIRL_WIND_STATE_CHANGE{"WHIRL_WIND_STATE_CHANGE"};
// Any actor: a rotation it made while going on with what it does has ended.
inline constexpr EventName<> TURN_COMPLETE{"TURN_COMPLETE"};

} // namespace LivethingVoEvent
