#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Forward.h"

// The fight constants. The numbers of the hurt kinds and the cache priorities are ours until
// the server's hurt-kind numbers are known; only that they differ matters to the client.
namespace FightConsts {

// Kinds of amount that change hit points. The first seven take hit points away; the others
// add them.
namespace HpType {
inline constexpr int HP = 1;
inline constexpr int CRIT = 2;
inline constexpr int COUNTER_DAMAGE = 3;
inline constexpr int POISON_HP = 4;
inline constexpr int CRUEL_HP = 5;
inline constexpr int FATAL_HP = 6;
inline constexpr int RADIATION = 7;
inline constexpr int RECOVER = 8;
inline constexpr int SUCK_HP = 9;
inline constexpr std::array<int, 9> All{HP,       CRIT,      COUNTER_DAMAGE, POISON_HP, CRUEL_HP,
                                        FATAL_HP, RADIATION, RECOVER,        SUCK_HP};
inline constexpr std::array<int, 7> Deduct{HP, CRIT, COUNTER_DAMAGE, POISON_HP, CRUEL_HP, FATAL_HP, RADIATION};
} // namespace HpType

// Every kind of hurt result: the hit-point kinds and the kinds that only tell what happened.
namespace HurtType {
inline constexpr int HP = HpType::HP;
inline constexpr int CRIT = HpType::CRIT;
inline constexpr int COUNTER_DAMAGE = HpType::COUNTER_DAMAGE;
inline constexpr int POISON_HP = HpType::POISON_HP;
inline constexpr int CRUEL_HP = HpType::CRUEL_HP;
inline constexpr int FATAL_HP = HpType::FATAL_HP;
inline constexpr int RADIATION = HpType::RADIATION;
inline constexpr int RECOVER = HpType::RECOVER;
inline constexpr int SUCK_HP = HpType::SUCK_HP;
inline constexpr int MISS = 101;
inline constexpr int DODGE = 102;
inline constexpr int IMMUNE = 103;
inline constexpr int RESIST = 104;
} // namespace HurtType

// How a hit shows on its target.
namespace HitEffectType {
inline constexpr int Normal = 0;
inline constexpr int Light = 1;
inline constexpr int Heavy = 2;
// The flashes of a struck model: a hit, and a poisoned hit.
inline constexpr int Hit = 3;
inline constexpr int Poison = 4;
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

// The font and the word of a floating combat text of a hurt kind: whether the source is the
// own role's side, the struck actor's kind (a `LivethingConst::LivethingType`), the kind and
// the amount. A kind without a word of its own shows the amount; an empty font is the default.
const std::string& getFontName(bool isRoleRelate, int targetType, int hurtType, int64_t value);
std::string getHurtText(bool isRoleRelate, int targetType, int hurtType, int64_t value);

// Hit sounds shared by skills, by entry (names as a skill record's sound names); entry 1 is
// the mounted warrior's normal attack. Provisional names until the sound set is known.
inline const std::map<int, std::vector<std::string_view>> HitAudios{
    {1, {"hit_mount_1", "hit_mount_2", "hit_mount_3"}},
};

// A fresh hurt id, unique within the running client (counted per context, from 1).
int64_t createHurtVoId();

} // namespace FightConsts
