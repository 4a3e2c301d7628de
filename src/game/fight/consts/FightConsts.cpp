#include "game/fight/consts/FightConsts.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/fight/model/HurtIdSource.h"

namespace FightConsts {

const SkillCacheData& getSkillCacheData(SkillCacheKey key) {
    switch (key) {
    case SkillCacheKey::Horse: return HorseCache;
    case SkillCacheKey::Jump: return JumpCache;
    case SkillCacheKey::GodArmorTake: return GodArmorTakeCache;
    case SkillCacheKey::GodShield: return GodShieldCache;
    case SkillCacheKey::Skill: break;
    }
    return SkillCache;
}

int64_t createHurtVoId() { return AppContext::current().modules().get<HurtIdSource>().next(); }

} // namespace FightConsts
