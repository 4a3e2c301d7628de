/*
 * Fires one delayed shot per armed hand. `playAttackEffect` looks up each hand's effect at once
 * and leaves the shot to `castAfter`; `shoot` then plays the sound and the effect at that hand's
 * fire node. The lookup answers 0 whenever a part is missing, and a hand with 0 does not shoot at
 * all, so it makes no sound either.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_2014.h"

#include "game/effect/FightEffect.h"

namespace {
constexpr double kRightShotAt = 100;
constexpr double kLeftShotAt = 230;
} // namespace

AttackPlayer_2014::AttackPlayer_2014(AppContext& ctx) : Base(ctx) {
    // What the base's own lookup would answer; this class never asks it.
    mEffectId = 30;
    mEffectUpId = 46;
}

// Weapon id 0 fails the check in the overload below, so the answer is 0 for any caster.
int64_t AttackPlayer_2014::getEffectId() { return getEffectId(0); }

int64_t AttackPlayer_2014::getEffectId(int64_t weaponID) {
    const Livething* a = activeCaster();
    if (mHasReset || !a || weaponID <= 0) {
        return 0;
    }
    const int index = FightPlayerKit::normalIndex(ctx(), skillId(), a);
    if (index <= 0) {
        return 0;
    }
    const std::optional<ModelVo> weapon = FightPlayerKit::weaponRecord(weaponID);
    if (!weapon) {
        return 0;
    }
    // The list depends on whether the caster rides, and the entry on the combo position; a
    // position without an entry gives 0.
    return FightPlayerKit::entryAt(casterRides() ? weapon->getRideAtkEffectIds() : weapon->getAtkEffectIds(), index)
        .value_or(0);
}

void AttackPlayer_2014::playAttackEffect() {
    const int64_t right = mRightWeaponModelId;
    const int64_t left = mLeftWeaponModelId;
    const int64_t rightId = getEffectId(right);
    if (rightId > 0 && !mHasReset) {
        // Weapon and effect id are captured by value: the shot uses what the hand held at the
        // cast, even if the members change during the delay.
        castAfter(kRightShotAt, [this, right, rightId](Livething& a) { shoot(a, true, right, rightId); });
    }
    const int64_t leftId = getEffectId(left);
    if (left > 0 && leftId > 0) {
        castAfter(kLeftShotAt, [this, left, leftId](Livething& a) { shoot(a, false, left, leftId); });
    }
}

void AttackPlayer_2014::shoot(Livething& caster, bool isRight, int64_t weaponID, int64_t effectId) {
    playSkillAttackAudio(weaponID);
    FightPlayerKit::playAtNode(ctx(), mSkillEffectRequestVo, effectId, caster.getFireNode(isRight), casterScale());
}

// The combo position and the riding state are read when the shot goes off, not at the cast.
void AttackPlayer_2014::playSkillAttackAudio(int64_t weaponID) {
    Livething* a = activeCaster();
    if (!a) {
        return;
    }
    std::optional<ModelVo> weapon = FightPlayerKit::weaponRecord(weaponID);
    // A weapon without a record borrows the sound of the left hand's weapon; if that has none
    // either, the shot is silent.
    if (!weapon) {
        weapon = FightPlayerKit::weaponRecord(mLeftWeaponModelId);
    }
    if (!weapon) {
        return;
    }
    if (std::optional<std::string> name = FightPlayerKit::nthSound(weapon->getAtkAudio(casterRides()),
                                                                   FightPlayerKit::normalIndex(ctx(), skillId(), a))) {
        a->playAudioEffect(*name);
    }
}
