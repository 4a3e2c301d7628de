/*
 * Answers lookups by key or hurt kind: the shared cache record, the font and wording of a damage
 * text, and a new hurt id. Font and wording come from two separate switches over the same hurt
 * kind, so a kind that gets its own word needs a case in both. Only the hurt id depends on the
 * current context.
 */
#include "game/fight/consts/FightConsts.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/fight/model/HurtIdSource.h"
#include "game/scene/LivethingConst.h"

namespace FightConsts {

const SkillCacheData& getSkillCacheData(SkillCacheKey key) {
    switch (key) {
    case SkillCacheKey::Horse: return HorseCache;
    case SkillCacheKey::Jump: return JumpCache;
    case SkillCacheKey::GodArmorTake: return GodArmorTakeCache;
    case SkillCacheKey::GodShield: return GodShieldCache;
    case SkillCacheKey::Skill: break;
    }
    // A value outside the enum also ends here and gets the least urgent record, priority 3.
    return SkillCache;
}

// The names live as long as the program: every damage text asks for one.
const std::string& getFontName(bool isRoleRelate, int targetType, int hurtType, int64_t /*value*/) {
    static const std::string crit = "fonts/imagefont_crit.fnt";
    static const std::string recover = "fonts/imagefont_recover.fnt";
    static const std::string word = "fonts/imagefont_word.fnt";
    static const std::string roleHp = "fonts/imagefont_role_hp.fnt";
    static const std::string hp = "fonts/imagefont_hp.fnt";
    // The kind decides before the struck actor does: CRIT on a player still gets the crit font,
    // while POISON_HP reaches the last line.
    switch (hurtType) {
    case HurtType::CRIT: return crit;
    case HurtType::RECOVER:
    case HurtType::SUCK_HP: return recover;
    case HurtType::MISS:
    case HurtType::DODGE:
    case HurtType::IMMUNE:
    case HurtType::RESIST: return word;
    default: break;
    }
    // The own role struck shows its losses in its own colour.
    return !isRoleRelate && targetType == LivethingConst::Player ? roleHp : hp;
}

// Word kinds drop the amount; 50 reads "+50" for RECOVER and "50" for CRIT.
std::string getHurtText(bool /*isRoleRelate*/, int /*targetType*/, int hurtType, int64_t value) {
    switch (hurtType) {
    case HurtType::MISS: return "未命中";
    case HurtType::DODGE: return "闪避";
    case HurtType::IMMUNE: return "免疫";
    case HurtType::RESIST: return "抵抗";
    case HurtType::RECOVER:
    case HurtType::SUCK_HP: return "+" + std::to_string(value);
    default: break;
    }
    return std::to_string(value);
}

int64_t createHurtVoId() { return AppContext::current().modules().get<HurtIdSource>().next(); }

} // namespace FightConsts
