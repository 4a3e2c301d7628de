/*
 * Waits for the skill's hit delay, then shows the hit with effect 1120.
 */
#include "game/fight/players/hitPlayers/HitPlayer_2051.h"

HitPlayer_2051::HitPlayer_2051(AppContext& ctx) : Base(ctx) {
    mIsNeedPlayHitEffect = true;
    mHitEffectId = 1120;
    mIsHitBosom = true;
}

void HitPlayer_2051::execute() { showHitAfter(getPlayEffectDelay()); }
