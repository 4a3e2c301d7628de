/*
 * Shows a normal attack's hit after its delay, with the effect and sound chosen from the weapons
 * and the position in the combo. getHitEffectId also stores that position and the struck weapon's
 * sounds, and playSkillHitAudio reads them later, so the effect id must be asked for before the
 * first text sounds. For the two staggered skills prepareShowHurt spreads the results over time
 * itself.
 */
#include "game/fight/players/hitPlayers/HitPlayer_101.h"

#include "game/base/FlyTextUtil.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/players/WarriorHands.h"

int HitPlayer_101::combo() { return FightPlayerKit::normalIndex(ctx(), getSkillId().value_or(0), activeCaster()); }

void HitPlayer_101::execute() { showHitAfter(getPlayEffectDelay()); }

int64_t HitPlayer_101::getPlayEffectDelay() { return hitDelayByCasterAndMount(); }

int64_t HitPlayer_101::getHitEffectId() {
    mCombo = combo();
    // Emptied first, so a hand without a weapon record leaves no sounds from an earlier display.
    mHitAudioNames.clear();
    if (const std::optional<ModelVo> struck = FightPlayerKit::weaponRecord(getWeaponModelID())) {
        mHitAudioNames = FightPlayerKit::soundNames(struck->getHitAudio());
    }
    if (!activeCaster() || mCombo <= 0) {
        return 0;
    }
    const std::optional<ModelVo> weapon = FightPlayerKit::weaponRecord(mWeaponModelId.value_or(0));
    return weapon ? weapon->getHitEffectId() : 0;
}

int64_t HitPlayer_101::getWeaponModelID() {
    const int n = combo();
    const int64_t right = mRightWeaponModelId.value_or(0);
    const int64_t left = mLeftWeaponModelId.value_or(0);
    // The right hand is asked first and wins; 0 means neither hand struck.
    if (WarriorHands::rightStrikes(n, mAttackerIsUpHorse, right)) {
        return right;
    }
    return WarriorHands::leftStrikes(n, mAttackerIsUpHorse, right, left) ? left : 0;
}

void HitPlayer_101::prepareShowHurt(FightHurtVo& entry, LivethingVo& targetVo) {
    mHasPlayHitAudio.clear();
    const int64_t skill = getSkillId().value_or(0);
    if (skill != kStaggeredLast && skill != kStaggeredEven) {
        Base::prepareShowHurt(entry, targetVo);
        return;
    }
    const size_t count = entry.hurt_result_list.size();
    for (size_t k = 0; k < count; ++k) {
        double at = 0;
        if (skill == kStaggeredEven) {
            at = kEvenStep * static_cast<double>(k);
        } else {
            // Four results of 1323 show at 0, 50, 100 and 700 ms; a lone result shows at 0, not
            // 700.
            at = count > 1 && k == count - 1 ? kLastAt : kLastStep * static_cast<double>(k);
        }
        showResultAt(at, entry, entry.hurt_result_list[k]);
    }
}

void HitPlayer_101::playSkillHitAudio(Livething* target, bool /*isRight*/) {
    if (mHasPlayHitAudio.taken()) {
        return;
    }
    const int64_t skill = getSkillId().value_or(0);
    Livething* caster = activeCaster();
    if (skill == kStaggeredLast || skill == kStaggeredEven) {
        // Taken even if no sound follows, so later texts of this display stay silent. A caster on
        // foot goes on to the weapon's sound below.
        mHasPlayHitAudio.take();
        if (target && caster && caster->isUpHorse()) {
            const auto& names = FightConsts::HitAudios.at(kMountedHitAudios);
            const int64_t pick = ctx().modules().get<FlyTextUtil>().random(1, static_cast<int64_t>(names.size()));
            if (target->isActived()) {
                target->playAudioEffect(std::string(names[static_cast<size_t>(pick - 1)]));
            }
            return;
        }
    }
    Livething* on = target ? target : caster;
    // The combo counts from 1: position 3 plays index 2 and is silent when the weapon has only two
    // sounds.
    if (!on || !on->isActived() || !caster || mCombo < 1 || static_cast<size_t>(mCombo) > mHitAudioNames.size()) {
        return;
    }
    on->playAudioEffect(mHitAudioNames[static_cast<size_t>(mCombo - 1)]);
}
