/*
 * Locks the own pet's attacks for the lock time in the skill's record, then hands over to the base
 * action.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_20219.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/scene/Livething.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillBaseVo.h"

AttackPlayer_20219::~AttackPlayer_20219() = default;

void AttackPlayer_20219::playAttackAction() {
    Livething* pet = mAttacker.get();
    // A failed check or an unknown skill skips only the lock; the base action still runs.
    if (pet && pet->isActived() && pet->isOwerPet()) {
        if (const SkillBaseVo* skill = ctx().modules().get<SkillManager>().getSkillBaseVoByTid(skillId())) {
            pet->getVo().setIsAttackLock(true, skill->getLockTime(pet->isUpHorse()));
        }
    }
    Base::playAttackAction();
}
