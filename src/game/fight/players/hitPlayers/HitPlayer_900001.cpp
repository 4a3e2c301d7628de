/*
 * Schedules the hit whether or not the ground effect plays, since a missing record or non-positive
 * id skips only the effect.
 */
#include "game/fight/players/hitPlayers/HitPlayer_900001.h"

#include "game/effect/FightEffect.h"

void HitPlayer_900001::execute() {
    if (mVo && mGroupEffectId > 0) {
        FightPlayerKit::playOnGround(ctx(), mSkillEffectRequestVo, mGroupEffectId,
                                     FightPlayerKit::aimPoint(ctx(), *mVo));
    }
    showHitAfter(kHitAfterMs);
}
