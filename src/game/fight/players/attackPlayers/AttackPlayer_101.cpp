/*
 * Plays a normal attack from the weapons in the caster's hands. `hand` decides for one hand
 * whether it strikes, which effect it shows and whether its weapon may sound; the effect getters
 * and `playAttackEffect` both rely on it. The effects run under the request opened by
 * `addSkillEffectApply`, and one weapon at most gives the sound.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_101.h"

#include "game/effect/FightEffect.h"
#include "game/effect/vo/SkillEffectRequestVo.h"
#include "game/fight/players/WarriorHands.h"
#include "game/skill/model/SkillManager.h"

void AttackPlayer_101::addSkillEffectApply() {
    Livething* a = mAttacker.get();
    if (!a) {
        return;
    }
    // An earlier request is removed first, because the member is about to be overwritten.
    removeSkillEffect();
    FightEffectManager& effects = ctx().modules().get<FightEffectManager>();
    mSkillEffectRequestVo = effects.createRequest();
    mSkillEffectRequestVo->setCasterId(a->getVo().getID());
    mSkillEffectRequestVo->setAttackType(a->getVo().getType());
    effects.addPlaySkillEffect(mSkillEffectRequestVo);
}

// An empty `Hand` means the hand takes no part: no caster, a play already reset, or no strike at
// this position in `WarriorHands`.
AttackPlayer_101::Hand AttackPlayer_101::hand(bool right) {
    Livething* a = activeCaster();
    if (!a || mHasReset) {
        return {};
    }
    const int n = FightPlayerKit::normalIndex(ctx(), skillId(), a);
    const bool riding = a->isUpHorse();
    const bool strikes = right ? WarriorHands::rightStrikes(n, riding, mRightWeaponModelId)
                               : WarriorHands::leftStrikes(n, riding, mRightWeaponModelId, mLeftWeaponModelId);
    if (!strikes) {
        return {};
    }
    const std::optional<ModelVo> weapon =
        FightPlayerKit::weaponRecord(right ? mRightWeaponModelId : mLeftWeaponModelId);
    const std::vector<int64_t> list =
        weapon ? (riding ? weapon->getRideAtkEffectIds() : weapon->getAtkEffectIds()) : std::vector<int64_t>{};
    // A striking hand without listed effects still counts as a sound source, so a cast can be
    // heard without showing anything.
    if (list.empty()) {
        return {0, true};
    }
    const std::optional<int64_t> entry = FightPlayerKit::entryAt(list, n);
    if (!entry) {
        return {};
    }
    // Only the left hand has a second form: at position 4 on foot, entry 12 becomes 1201, while
    // the right hand would keep 12.
    return {right ? *entry : WarriorHands::leftEffect(n, riding, *entry), true};
}

int64_t AttackPlayer_101::getRightEffectId() { return hand(true).effectId; }

int64_t AttackPlayer_101::getLeftEffectId() { return hand(false).effectId; }

void AttackPlayer_101::playAttackEffect() {
    const Hand right = hand(true);
    const Hand left = hand(false);
    for (const Hand& h : {right, left}) {
        // The caster is asked for again for each hand, as playing the first effect may have ended
        // the play.
        Livething* a = activeCaster();
        if (h.effectId <= 0 || !a || mHasReset) {
            continue;
        }
        FightEffectHandle effect = FightPlayerKit::playAtNode(ctx(), mSkillEffectRequestVo, h.effectId,
                                                              a->getFootNode(), casterScale(), castDirection());
        if (const SkillBaseVo* base = ctx().modules().get<SkillManager>().getSkillBaseVoByTid(skillId())) {
            effect.setSpeed(base->getSpeedRate());
        }
    }
    // The right hand goes first and the left sounds only when the right is no source, so two
    // striking weapons still make one sound.
    if (right.soundSource) {
        playSkillAttackAudio(mRightWeaponModelId);
    } else if (left.soundSource) {
        playSkillAttackAudio(mLeftWeaponModelId);
    }
}

void AttackPlayer_101::playSkillAttackAudio(int64_t weaponModelId) {
    Livething* a = activeCaster();
    if (!a) {
        return;
    }
    const std::optional<ModelVo> weapon = FightPlayerKit::weaponRecord(weaponModelId);
    if (!weapon) {
        return;
    }
    const int n = FightPlayerKit::normalIndex(ctx(), skillId(), a);
    if (std::optional<std::string> name = FightPlayerKit::nthSound(weapon->getAtkAudio(a->isUpHorse()), n)) {
        a->playAudioEffect(*name);
    }
}
