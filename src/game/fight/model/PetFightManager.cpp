/*
 * Keeps the own pet's target and skill choices as plain state and asks the scene, pet, cooldown
 * and fight-rule modules anew at each call. A target is stored as id and kind and looked up again
 * when the next one is proposed, so a target that has died or left gives way then.
 */
#include "game/fight/model/PetFightManager.h"

#include "core/global/ModulesDefine.h"
#include "game/base/FlyTextUtil.h"
#include "game/cool/CoolManager.h"
#include "game/fight/FightEvents.h"
#include "game/fight/utils/FightUtil.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"

bool PetFightManager::isValid(const Livething* thing) const {
    return thing && !thing->isDead() && ctx().modules().get<FightUtil>().isEnemyThing(&thing->getVo());
}

void PetFightManager::setTargetId(std::optional<int64_t> id, LivethingConst::LivethingType type, bool isChange) {
    const auto& scene = ctx().modules().get<SceneManager>();
    std::optional<int64_t> nextId = mTargetId;
    std::optional<LivethingConst::LivethingType> nextType = mTargetType;
    const Livething* current = mTargetId && mTargetType ? scene.getLivethingByID(*mTargetId, *mTargetType) : nullptr;
    if (!isValid(current) || isChange) {
        // Reached when the stored target is gone, dead or no enemy, or when the caller forces a
        // change. The kind is taken over even if the proposed id fails the check and the id
        // becomes empty.
        nextType = type;
        const Livething* proposed = id ? scene.getLivethingByID(*id, type) : nullptr;
        nextId = isValid(proposed) ? id : std::nullopt;
    }
    // The proposal of the stored target itself changes nothing, valid or not.
    if (id == mTargetId && std::optional(type) == mTargetType) {
        return;
    }
    mTargetId = nextId;
    mTargetType = nextType;
}

void PetFightManager::clearTarget() {
    mTargetId.reset();
    mTargetType.reset();
}

int64_t PetFightManager::getSkillIdByTarget(const Livething& attacker, const Livething* target) const {
    const PetBaseVo* pet = ctx().modules().get<PetInfoManager>().getPetBaseVoByTid(attacker.getVo().getTid());
    if (!pet || pet->getNormalSkillList().empty()) {
        return 0;
    }
    const auto& list = pet->getNormalSkillList();
    // The draw counts from 1, so a list of three skills gives 1 to 3 and the index below 0 to 2.
    const int64_t pick = ctx().modules().get<FlyTextUtil>().random(1, static_cast<int64_t>(list.size()));
    const int64_t skillId = list[static_cast<size_t>(pick - 1)];
    // One pick only: a skill that cannot reach gives none, even when another could.
    return ctx().modules().get<FightUtil>().checkIsTargetCanAttack(target, skillId) ? skillId : 0;
}

std::optional<int64_t> PetFightManager::getPetActiveSkillId(const Livething& pet) const {
    const PetBaseVo* vo = ctx().modules().get<PetInfoManager>().getPetBaseVoByTid(pet.getVo().getTid());
    if (!vo) {
        return std::nullopt;
    }
    const auto& cool = ctx().modules().get<CoolManager>();
    for (int64_t id : vo->getActiveSkillList()) {
        if (id > 0 && !cool.isCoolSkill(id)) {
            return id;
        }
    }
    return std::nullopt;
}

void PetFightManager::setWaitUseActiveSkillId(int64_t skillId) {
    // Dropping the waiting skill before the push keeps the queue at one entry: the latest request
    // wins.
    if (!mActiveSkillIdList.empty()) {
        mActiveSkillIdList.pop_front();
    }
    mActiveSkillIdList.push_back(skillId);
}

std::optional<int64_t> PetFightManager::getWaitUseActiveSkillId() {
    if (mActiveSkillIdList.empty()) {
        return std::nullopt;
    }
    // Reading consumes the entry, so a second call without a new request gives none.
    const int64_t id = mActiveSkillIdList.front();
    mActiveSkillIdList.pop_front();
    return id;
}

void PetFightManager::setIsAttackTogether(bool flag) {
    if (flag == mIsAttackTogether) {
        return;
    }
    // Stored before the event goes out, so that a listener asking for the flag reads the new
    // value.
    mIsAttackTogether = flag;
    dispatchGlobalEvent(Event::PET_ATTACK_TOGETHER_CHANGE);
}
