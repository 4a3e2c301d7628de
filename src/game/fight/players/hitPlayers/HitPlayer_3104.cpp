/*
 * Switches hands by a counter kept in FightManager under this player's name, so the turn carries
 * over between players of this kind. getHitEffectId advances it first; getWeaponModeId then just
 * reads it, so the lookup and the hit sound agree on the hand unless another cast moves the
 * counter in between. Roles and other casters count apart.
 */
#include "game/fight/players/hitPlayers/HitPlayer_3104.h"

#include "game/fight/model/FightManager.h"
#include "game/scene/Livething.h"

bool HitPlayer_3104::isSingle() const {
    return (mLeftWeaponModelId.value_or(0) > 0) != (mRightWeaponModelId.value_or(0) > 0);
}

int64_t HitPlayer_3104::getHitEffectId() {
    const Livething* a = mAttacker.get();
    if (a && a->isActived() && !isSingle()) {
        FightManager::UseIndex& hands = ctx().modules().get<FightManager>().getUseIndex(kPlayerName);
        ++(a->isRole() ? hands.roleUseIndex : hands.otherUseIndex);
    }
    return lookUpWeapon();
}

int64_t HitPlayer_3104::getWeaponModeId() {
    const Livething* a = mAttacker.get();
    if (!a || !a->isActived()) {
        return 0;
    }
    const int64_t right = mRightWeaponModelId.value_or(0);
    const int64_t left = mLeftWeaponModelId.value_or(0);
    if (isSingle()) {
        return right > 0 ? right : left;
    }
    const FightManager::UseIndex& hands = ctx().modules().get<FightManager>().getUseIndex(kPlayerName);
    const int64_t count = a->isRole() ? hands.roleUseIndex : hands.otherUseIndex;
    // A count of 1 takes the right hand, 2 the left.
    return count % 2 == 0 ? left : right;
}

void HitPlayer_3104::showEffect(LivethingVo& targetRecord) { flyTo(targetRecord, true); }

void HitPlayer_3104::fireBlankShot() { flyBlank(true); }
