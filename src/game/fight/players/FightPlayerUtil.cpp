/*
 * Starts fight players for seen skills. Each call asks the fight manager for a player by skill id,
 * checks that it has the expected class, and then fills and plays it. A null from the manager is
 * an ordinary outcome and ends the call with false, while a player of the wrong class is an
 * assertion. Casts must be given their weapon models and data before play, since the player is
 * started in the same call.
 */
#include "game/fight/players/FightPlayerUtil.h"

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/players/BaseAttackPlayer.h"
#include "game/fight/players/BaseHitPlayer.h"
#include "game/fight/players/sing/SingSkill_602019.h"
#include "game/scene/Livething.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/SkillConst.h"

namespace {

// Passes null through so that callers can answer false, and asserts only when a player exists but
// has the wrong class.
BaseAttackPlayer* asAttackPlayer(FightPlayer* player, int64_t skillId) {
    if (!player) {
        return nullptr;
    }
    auto* attack = dynamic_cast<BaseAttackPlayer*>(player);
    GAME_ASSERT(attack != nullptr, "FightPlayerUtil: the attack player " + player->getClassName() + " of skill " +
                                       std::to_string(skillId) + " is no BaseAttackPlayer");
    return attack;
}

} // namespace

// Reads weapons and position from the live attacker at the moment of the call, unlike playAttack,
// which takes them from the record. The callback is held by value and moved on only after a player
// is found, so on false it is dropped unrun and the caller needs its own copy.
bool FightPlayerUtil::playRoleAttack(Livething& attacker, Livething* target, int64_t skillId,
                                     const engine::Vector3& skillPoint, const engine::Vector3& movePoint,
                                     bool isMoveToIdle, std::function<void()> turnEndCallBack) {
    BaseAttackPlayer* player = asAttackPlayer(mCtx.modules().get<FightManager>().getAttackPlayer(skillId), skillId);
    if (!player) {
        return false;
    }
    const LivethingVo& vo = attacker.getVo();
    player->setLeftWeaponModelId(vo.getShowLeftWeaponModelId());
    player->setRightWeaponModelId(vo.getShowRightWeaponModelId());
    player->setData(vo.getWeaponModeId(), &attacker, target, skillPoint, movePoint, attacker.getPosition(),
                    isMoveToIdle, std::move(turnEndCallBack));
    player->play();
    return true;
}

bool FightPlayerUtil::playAttack(Livething* attacker, Livething* target, const FightResultVo& record) {
    // Tests whether the id is present, not whether it is non-zero. It runs before the pool is
    // asked, so a refused cast takes no player.
    if (!attacker || !record.skillID) {
        return false;
    }
    const int64_t skillId = *record.skillID;
    BaseAttackPlayer* player = asAttackPlayer(mCtx.modules().get<FightManager>().getAttackPlayer(skillId), skillId);
    if (!player) {
        return false;
    }
    player->setLeftWeaponModelId(record.leftWeaponModelId.value_or(0));
    player->setRightWeaponModelId(record.rightWeaponModelId.value_or(0));
    // Positions lie on the ground plane with height 0, and a missing coordinate counts as 0:
    // targetX 120 without targetZ gives (120, 0, 0).
    const engine::Vector3 skillPos{record.targetX.value_or(0), 0, record.targetZ.value_or(0)};
    const engine::Vector3 movePos{record.attackToX.value_or(0), 0, record.attackToZ.value_or(0)};
    const engine::Vector3 attackerPos{record.attackX.value_or(0), 0, record.attackZ.value_or(0)};
    // A seen cast has no turn to end here, hence no move to idle and no callback.
    player->setData(record.weaponModelId, attacker, target, skillPos, movePos, attackerPos, false, nullptr);
    player->play();
    return true;
}

bool FightPlayerUtil::playSing(int64_t skillId, int64_t attackerId, LivethingConst::LivethingType attackerType,
                               int64_t targetId, LivethingConst::LivethingType targetType) {
    FightPlayer* player = mCtx.modules().get<FightManager>().getSingPlayer(skillId);
    if (!player) {
        return false;
    }
    // Sing players must be this class or derive from it. Ids and types are passed on instead of
    // actors, so no actor is looked up here.
    auto* sing = dynamic_cast<SingSkill_602019*>(player);
    GAME_ASSERT(sing != nullptr, "FightPlayerUtil: the sing player " + player->getClassName() + " of skill " +
                                     std::to_string(skillId) + " plays no sing");
    sing->play(skillId, attackerId, attackerType, targetId, targetType);
    return true;
}

std::optional<bool> FightPlayerUtil::playHit(Livething* /*attacker*/, const std::shared_ptr<FightResultVo>& record) {
    // A null record, or one without an id, is looked up as skill 0 instead of being refused.
    const int64_t skillId = record ? record->skillID.value_or(0) : 0;
    if (skillId == SkillConst::FLY_UP_SKILLID || skillId == SkillConst::FLY_DOWN_SKILLID) {
        // Leaves before the pool is asked, so the empty answer stays distinct from false, which
        // means that the pool had none.
        return std::nullopt;
    }
    FightPlayer* player = mCtx.modules().get<FightManager>().getHitPlayer(skillId);
    if (!player) {
        return false;
    }
    auto* hit = dynamic_cast<BaseHitPlayer*>(player);
    GAME_ASSERT(hit != nullptr, "FightPlayerUtil: the hit player " + player->getClassName() + " of skill " +
                                    std::to_string(skillId) + " is no BaseHitPlayer");
    hit->play(record);
    return true;
}
