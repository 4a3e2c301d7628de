/*
 * Alternates the weapon whose record drives the cast by counting casts per player name, and places
 * the effect in front of the caster instead of on a weapon node.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_3104.h"

#include "game/effect/FightEffect.h"
#include "game/fight/model/FightManager.h"

// False for two weapons and also for none.
bool AttackPlayer_3104::isSingle() const { return (mLeftWeaponModelId > 0) != (mRightWeaponModelId > 0); }

void AttackPlayer_3104::execute() {
    // Counted before the base runs, because getWeaponModeId() reads the counter for this cast.
    if (const Livething* a = activeCaster(); a && !isSingle()) {
        FightManager::UseIndex& hands = ctx().modules().get<FightManager>().getUseIndex(kPlayerName);
        ++(a->isRole() ? hands.roleUseIndex : hands.otherUseIndex);
    }
    Base::execute();
}

int64_t AttackPlayer_3104::getWeaponModeId() {
    const Livething* a = activeCaster();
    if (!a) {
        return 0;
    }
    if (isSingle()) {
        return mRightWeaponModelId > 0 ? mRightWeaponModelId : mLeftWeaponModelId;
    }
    const FightManager::UseIndex& hands = ctx().modules().get<FightManager>().getUseIndex(kPlayerName);
    const int64_t count = a->isRole() ? hands.roleUseIndex : hands.otherUseIndex;
    // An odd count takes the right hand and an even one the left: 1 is right, 2 is left.
    return count % 2 == 0 ? mLeftWeaponModelId : mRightWeaponModelId;
}

void AttackPlayer_3104::playAttackEffect() {
    const int64_t id = getEffectId();
    if (id <= 0 || mHasReset) {
        return;
    }
    castAfter(200, [this, id](Livething& a) {
        playSkillAttackAudio();
        const std::shared_ptr<engine::Node> foot = a.getFootNode();
        if (!foot) {
            return;
        }
        engine::Vector3 at = a.getForwardPos(kAhead);
        // Height comes from the foot node: a foot at 20 puts the effect at 120.
        at.y = foot->getWorldPosition().y + kAboveFoot;
        FightPlayerKit::playAt(ctx(), mSkillEffectRequestVo, id, at, std::nullopt, casterScale());
    });
}
