/*
 * Takes the cast effect and the attack sound from the record of the weapon in hand instead of from
 * fixed ids. getWeaponModeId() names the weapon, getEffectId() reads its effect list, and
 * playAttackEffect() plays sound and effect together after the delay.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_3100.h"

#include "game/effect/FightEffect.h"

// Must prefer the same hand as getWeaponNode(), or one weapon's effect would ride on the other
// hand; AttackPlayer_3101 overrides both for this reason.
int64_t AttackPlayer_3100::getWeaponModeId() {
    if (mRightWeaponModelId > 0) {
        return mRightWeaponModelId;
    }
    return mLeftWeaponModelId > 0 ? mLeftWeaponModelId : 0;
}

std::shared_ptr<engine::Node> AttackPlayer_3100::getWeaponNode() const {
    const Livething* a = mAttacker.get();
    if (!a) {
        return nullptr;
    }
    if (mRightWeaponModelId > 0) {
        return a->getFireNode(true);
    }
    return mLeftWeaponModelId > 0 ? a->getFireNode(false) : nullptr;
}

int64_t AttackPlayer_3100::getEffectId() {
    const Livething* a = activeCaster();
    // A skill without a place in the combo gives 0, and so no cast.
    if (mHasReset || !a || FightPlayerKit::normalIndex(ctx(), skillId(), a) <= 0) {
        return 0;
    }
    const std::optional<ModelVo> weapon = FightPlayerKit::weaponRecord(getWeaponModeId());
    if (!weapon) {
        return 0;
    }
    // The first entry whatever the place in the combo: only the sounds follow it.
    return FightPlayerKit::entryAt(casterRides() ? weapon->getRideAtkEffectIds() : weapon->getAtkEffectIds(), 1)
        .value_or(0);
}

void AttackPlayer_3100::playSkillAttackAudio() {
    Livething* a = activeCaster();
    const std::optional<ModelVo> weapon = a ? FightPlayerKit::weaponRecord(getWeaponModeId()) : std::nullopt;
    if (!weapon) {
        return;
    }
    // Uses the combo index, so successive casts can sound different while the effect stays at
    // entry 1.
    if (std::optional<std::string> name = FightPlayerKit::nthSound(weapon->getAtkAudio(casterRides()),
                                                                   FightPlayerKit::normalIndex(ctx(), skillId(), a))) {
        a->playAudioEffect(*name);
    }
}

void AttackPlayer_3100::playAttackEffect() {
    const int64_t id = getEffectId();
    if (id > 0 && !mHasReset) {
        castAfter(200, [this, id](Livething&) {
            playSkillAttackAudio();
            FightPlayerKit::playUnder(ctx(), mSkillEffectRequestVo, id, getWeaponNode(), casterScale());
        });
    }
}
