#pragma once
#include <array>
#include <cstdint>
#include <map>

#include "core/ui/TabDescriptor.h"
#include "game/scene/LivethingConst.h"

// The skill constants. Every value here is ours, to agree with the server's skill ids when its
// skill data comes: only that the values within a kind differ matters, and links refer to
// them by name.
namespace SkillConst {

// The tabs of the skill window.
namespace TabType {
inline constexpr TabDescriptor General{1};
} // namespace TabType

// The divine, jump and sprint skills; the skill window takes them as its sub-tab.
inline constexpr int64_t GOD_SKILLID = 90101;
inline constexpr int64_t JUMP_SKILLID = 90102;
inline constexpr int64_t QUICK_SKILLID = 90103;

// The HUD slot a skill stands in; `Skill_6` is the jump slot.
enum class SkillPos : int {
    Normal = 0,
    Skill_1 = 1,
    Skill_2 = 2,
    Skill_3 = 3,
    Skill_4 = 4,
    Skill_5 = 5,
    Skill_6 = 6,
};

enum class SkillType : int {
    Normal = 0,
    // Held: a second press ends it.
    Durative = 1,
    // Sung before it strikes.
    Sing = 2,
    Summon = 3,
};

// Whether a skill needs a target: `Need` one, `NeedAndCheck` one of its target type.
enum class NeedTargetType : int {
    None = 0,
    Need = 1,
    NeedAndCheck = 2,
};

// The kind of target a `NeedAndCheck` skill takes.
enum class TargetType : int {
    None = 0,
    Monster = 1,
    Player = 2,
    Self = 3,
};

// Whom a skill acts on: enemies, friends, or both sides (`All`).
enum class ResultType : int {
    None = 0,
    Enemy = 1,
    Friend = 2,
    All = 3,
};

// Where a skill's area is centred.
enum class CalcCenterType : int {
    Caster = 1,
    Target = 2,
};

// How a grown body changes a skill's distance and settlement radius.
enum class ArmorChangeCalcType : int {
    None = 0,
    DisAdd = 1,
    DisScale = 2,
    DisAddCalcAdd = 3,
    DisScaleCalcAdd = 4,
    DisAddCalcCalcScale = 5,
    DisScaleCalcScale = 6,
};

// The kind of target a search looks for: the kinds equal `LivethingType`'s for players and
// monsters (a transformed skill bar passes a live-thing kind here); `All` is none of them.
enum class FindTargetType : int {
    All = 0,
    Player = LivethingConst::Player,
    Monster = LivethingConst::Monster,
};

// Whether a skill is cast mounted or on foot.
enum class HorseState : int {
    Any = 0,
    Down = 1,
    Up = 2,
};

// The shape of a skill's area.
enum class AreaType : int {
    None = 0,
    Circle = 1,
    Circle2 = 2,
    Rect_3 = 3,
    Double_Rect_3 = 4,
    Rect_5 = 5,
    Double_Rect_5 = 6,
    Sector_30 = 7,
    Sector_60 = 8,
    Sector_90 = 9,
    Sector_105 = 10,
    Sector_180 = 11,
    Left_Sector_60 = 12,
    Left_Sector_90 = 13,
    Left_Sector_105 = 14,
    Left_Sector_180 = 15,
    Right_Sector_60 = 16,
    Right_Sector_90 = 17,
    Right_Sector_105 = 18,
    Right_Sector_180 = 19,
    Rect_3_40_3 = 20,
};
// The widths of the narrow and the wide rectangle, in world units.
inline constexpr double RECT_3_WIDTH = 150;
inline constexpr double RECT_5_WIDTH = 250;
// The opening of the facing fan, degrees.
inline constexpr double SCOUT_ANGLE = 120;

// How a struck actor's death is shown.
enum class DiedEffectType : int {
    Normal = 0,
    HitFly = 1,
    HitBack = 2,
};

inline constexpr int64_t SKILL_ID_GOD_ARMOR_TAKE = 90201;
inline constexpr int64_t SKILL_ID_GOD_SHIELD = 90202;
inline constexpr int64_t SKILL_ID_CALL_BOSS = 90203;
inline constexpr int64_t TREASURE_MAP = 90204;
inline constexpr int64_t WHIRLWIND_SKILLID = 10105;
inline constexpr int64_t WHIRLWIND_SKILLID_1 = 10106;
inline constexpr int64_t WHIRLWIND_SKILLID_2 = 10107;
inline constexpr int64_t FLY_UP_SKILLID = 90301;
inline constexpr int64_t FLY_DOWN_SKILLID = 90302;
inline constexpr int64_t LIGHT_HIT_EFFECT_ID = 5001;
// The endurance a jump takes.
inline constexpr int64_t USE_JUMP_CONSUME_ENERGY = 20;
// The percent chance that a striker's normal attack takes its other combo.
inline constexpr int StrikerNormalSkillRandom = 50;

// Skills that stand for another one: skill id to the mapped skill id.
inline const std::map<int64_t, int64_t> SkillMapping{
    {WHIRLWIND_SKILLID_1, WHIRLWIND_SKILLID},
    {WHIRLWIND_SKILLID_2, WHIRLWIND_SKILLID},
};

// Skills whose caster turns to the aim before it strikes.
inline constexpr std::array<int64_t, 4> NeedTurnSkillIdList{10101, 10201, 10301, WHIRLWIND_SKILLID};

} // namespace SkillConst
