#pragma once
#include <array>
#include <cstdint>

// The buff constants.
namespace BuffConst {

// The effect players that present a buff (`effect_player_id`). 2 and 3 are not used.
namespace PlayerIds {
inline constexpr int Normal = 0;
inline constexpr int Skill_105 = 1; // the whirlwind slash
inline constexpr int Blind = 4;
inline constexpr int Taunt = 5;
inline constexpr int Freeze = 6;
inline constexpr int Silenced = 7;
inline constexpr int Light = 8;     // lighting a lamp
inline constexpr int Skill_104 = 9; // teammates of the jump slash's defence rune
inline constexpr int ArkHenry = 10; // the tortoise shield
inline constexpr int Hoe = 11;
inline constexpr int Pickaxe = 12;
inline constexpr int Ax1 = 13;
inline constexpr int Ax2 = 14;
inline constexpr int LiftHeavy = 15;
inline constexpr int Stun = 16;
inline constexpr int Cocoon = 17;
inline constexpr int Line = 18; // a link line
} // namespace PlayerIds

// The function ids of the buffs that control the object's state: its action and what it may do.
namespace StateBuff_fid {
inline constexpr int64_t Stun = 41;
} // namespace StateBuff_fid
inline constexpr std::array<int64_t, 1> StateBuff_fid_list{StateBuff_fid::Stun};

// Who sees a buff in the scene (`show_mode`).
namespace ShowMode {
inline constexpr int All = 0;
inline constexpr int Relation = 1;      // the source and the target
inline constexpr int CasterVisible = 2; // everyone but the caster
} // namespace ShowMode

inline constexpr int64_t MedicineChestBuffId = 1505;

} // namespace BuffConst
