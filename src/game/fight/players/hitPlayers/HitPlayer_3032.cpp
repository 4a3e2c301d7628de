/*
 * Plays the area effect once at the aim point for a blank shot; with no record or no effect id it
 * does nothing.
 */
#include "game/fight/players/hitPlayers/HitPlayer_3032.h"

#include "game/effect/FightEffect.h"

HitPlayer_3032::HitPlayer_3032(AppContext& ctx) : Base(ctx) {
    mIsNeedPlayHitEffect = false;
    mGroupEffectId = 1223;
}

void HitPlayer_3032::fireBlankShot() {
    if (mVo && mGroupEffectId > 0) {
        FightPlayerKit::playAt(ctx(), mSkillEffectRequestVo, mGroupEffectId, FightPlayerKit::aimPoint(ctx(), *mVo),
                               std::nullopt, 1)
            .setInheritRotation(false);
    }
}
