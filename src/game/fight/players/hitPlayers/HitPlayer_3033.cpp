/*
 * Plays the area effect at the aim point at once and the hits after a delay. The once-only sound
 * flag is cleared at the start of each run, and the first hit sound takes it.
 */
#include "game/fight/players/hitPlayers/HitPlayer_3033.h"

#include "game/effect/FightEffect.h"

HitPlayer_3033::HitPlayer_3033(AppContext& ctx) : Base(ctx) {
    mIsNeedPlayHitEffect = false;
    mGroupEffectId = 1223;
    mHitEffectId = 0;
}

void HitPlayer_3033::execute() {
    mHasPlayHitAudio.clear();
    if (mVo && mGroupEffectId > 0) {
        FightPlayerKit::playAt(ctx(), mSkillEffectRequestVo, mGroupEffectId, FightPlayerKit::aimPoint(ctx(), *mVo),
                               std::nullopt, 1)
            .setInheritRotation(false);
    }
    showHitAfter(kHitAfter);
}

// Nobody struck: the run's sound is the caster's.
void HitPlayer_3033::fireBlankShot() { Base::playSkillHitAudio(nullptr, false); }

void HitPlayer_3033::playSkillHitAudio(Livething* target, bool isRight) {
    if (mHasPlayHitAudio.take()) {
        Base::playSkillHitAudio(target, isRight);
    }
}
