/*
 * Picks a killed actor's death style from the skill's and the target's data, with the normal death
 * when SkillManager or the skill is not found.
 */
#include "game/model/ModelConst.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/SkillConst.h"
#include "game/skill/model/SkillManager.h"

namespace ModelConst {

SkillConst::DiedEffectType getDiedEffectType(AppContext& ctx, int64_t skillId, const LivethingVo& target) {
    const auto* skills = ctx.modules().find<SkillManager>();
    const FightSkillVo* skill = skills ? skills->getFightSkillVo(skillId) : nullptr;
    if (!skill) {
        return SkillConst::DiedEffectType::Normal;
    }
    // Tested before the knock-back: a skill with both flings a monster that can fly, yet only
    // knocks a player back.
    if (skill->getHitFlyRatio() > 0 && target.getType() == LivethingConst::Monster && target.getHitFlyDis() > 0) {
        return SkillConst::DiedEffectType::HitFly;
    }
    if (skill->getBackType() > 0) {
        return SkillConst::DiedEffectType::HitBack;
    }
    return SkillConst::DiedEffectType::Normal;
}

} // namespace ModelConst
