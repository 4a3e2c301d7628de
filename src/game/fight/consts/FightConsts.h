#pragma once
#include <cstdint>

#include "core/Forward.h"

// The fight constants. The numbers of the hurt kinds and the cache priorities are ours until
// the server's hurt-kind numbers are known; only that they differ matters to the client.
namespace FightConsts {

// Kinds of amount that change hit points.
namespace HpType {
inline constexpr int Hurt = 1;
inline constexpr int Crit = 2;
inline constexpr int Heal = 3;
inline constexpr int Suck = 4;
} // namespace HpType

// Kinds of amount that only tell what happened.
namespace HurtType {
inline constexpr int Miss = 101;
inline constexpr int Dodge = 102;
inline constexpr int Immune = 103;
inline constexpr int Resist = 104;
} // namespace HurtType

// How a hit shows on its target.
namespace HitEffectType {
inline constexpr int Normal = 0;
inline constexpr int Light = 1;
inline constexpr int Heavy = 2;
} // namespace HitEffectType

// The lightning chain's effects.
inline constexpr int64_t ThunderEffectId = 3101;
inline constexpr int64_t ThunderHitEffectId = 3102;
// A turn shorter than this (seconds) is not timed: the caster faces its aim at once.
inline constexpr double TURN_MIN_TIME = 0.1;
// The body radius an effect is made for; effects scale by a body's radius over it.
inline constexpr double EFFECT_SCALE_BASE = 50;

// The action cache: what waits to be done once the current action ends.
enum class SkillCacheKey : int {
    Horse = 1,
    Jump = 2,
    GodArmorTake = 3,
    GodShield = 4,
    Skill = 5,
};
// One shared record per key; a lower priority is more urgent.
struct SkillCacheData {
    SkillCacheKey key;
    int priority;
};
inline constexpr SkillCacheData HorseCache{SkillCacheKey::Horse, 1};
inline constexpr SkillCacheData JumpCache{SkillCacheKey::Jump, 1};
inline constexpr SkillCacheData GodArmorTakeCache{SkillCacheKey::GodArmorTake, 2};
inline constexpr SkillCacheData GodShieldCache{SkillCacheKey::GodShield, 2};
inline constexpr SkillCacheData SkillCache{SkillCacheKey::Skill, 3};
// The shared record of a key.
const SkillCacheData& getSkillCacheData(SkillCacheKey key);

// A fresh hurt id, unique within the running client (counted per context, from 1).
int64_t createHurtVoId();

} // namespace FightConsts
