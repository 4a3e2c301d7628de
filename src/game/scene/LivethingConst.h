#pragma once
#include <cstdint>
#include <string_view>

// Constants of the scene's actors. Apart from the numbers the portrait table and the packets
// fix (`Sex`), any values distinct within their kind serve.
namespace LivethingConst {

// The kinds of actor.
enum LivethingType : int {
    Player = 1,
    Pet = 2,
    Monster = 3,
    SummoBoss = 4,
    RolePet = 5,
    Npc = 6,
    Device = 7,
    DynamicMonsterPoint = 8,
    // A door of the scene that blocks the way while it is set so; a provisional number.
    Obstruct = 9,
};

// What a monster is; `Collect` is a gatherable, `Crash` one that breaks when struck.
enum class MonsterType : int {
    Normal = 0,
    Collect = 1,
    Crash = 2,
    Boss = 3,
    Elite = 4,
    // The faction war's towers and gates; provisional numbers until the monster table fixes them.
    Normal_Tower = 5,
    Speical_Tower = 6,
    Door = 7,
};

// What a monster's behaviour is in; provisional numbers until the server's table fixes them.
enum class MonsterBehaviorState : int {
    Normal = 0,
    Collapse = 1,
    CollapseLoop = 2,
};

// Flight of the own character.
enum class FlyState : int {
    None = 0,
    Enter = 1,
    Flying = 2,
    Exit = 3,
};

// What the own role does in the air: level flight, climbing, sinking.
enum class FlyStep : int {
    None = 0,
    FlyIng = 1,
    FlyUpIng = 2,
    FlyDownIng = 3,
};

// The hit shapes of the actors in the scene index: the drawable flag they carry, the integer
// parameter holding the actor's client id, and their height (world units, ours).
inline constexpr uint32_t HIT_SHAPE_FLAG = 16;
inline constexpr const char* FIND_TYPE_ID = "FIND_TYPE_ID";
inline constexpr double HIT_SHAPE_HEIGHT = 200;

// How fast an actor turns on its own, in degrees per second. Ours.
inline constexpr double DEFAULT_ROTATION_SPEED = 720;
// The god-armour state of a role that wears none and may take it up.
inline constexpr int PLAYER_ARMOR_INIT = 0;

// Monster templates of the faction war: the repair points of gates 4 and 5, and the
// defenders' activation points.
inline constexpr int64_t Monster_2006 = 2006;
// A monster whose hits show only the own role's light-hit effect, at scale 1.
inline constexpr int64_t Monster_2004 = 2004;
inline constexpr int64_t Monster_2011 = 2011;
inline constexpr int64_t Monster_2007 = 2007;
inline constexpr int64_t Monster_2012 = 2012;
// The faction war's two towers, and two monsters shown with the boss head.
inline constexpr int64_t Monster_2001 = 2001;
inline constexpr int64_t Monster_2002 = 2002;
inline constexpr int64_t Monster_2003 = 2003;

// What an actor shows, as bits; 0 means the actor is not shown.
namespace ViewMask {
inline constexpr int64_t FightEffect = 1 << 0;
inline constexpr int64_t UIActorLivething = 1 << 1;
inline constexpr int64_t All = 0xFFFF;
// An NPC shown as in conversation with the player, and shown normally.
inline constexpr int64_t SelectNpc = 1 << 2;
inline constexpr int64_t Npc = All;
} // namespace ViewMask

namespace ZoneMask {
inline constexpr int64_t Dark = 1 << 4;
} // namespace ZoneMask

namespace SectorType {
inline constexpr int EffectComponent = 1;
} // namespace SectorType

// As the portrait table numbers them.
namespace Sex {
inline constexpr int Man = 1;
inline constexpr int Woman = 2;
} // namespace Sex

// 0 stands for every career where a table row is not tied to one.
namespace Career {
inline constexpr int All = 0;
inline constexpr int Warrior = 1;
inline constexpr int Mage = 2;
inline constexpr int Striker = 3;
} // namespace Career

// The display name of a career; ours until the role feature names them. Empty for any other
// value.
inline std::string_view getCareerName(int career) {
    switch (career) {
    case Career::Warrior: return "战士";
    case Career::Mage: return "法师";
    case Career::Striker: return "刺客";
    default: return {};
    }
}

} // namespace LivethingConst
