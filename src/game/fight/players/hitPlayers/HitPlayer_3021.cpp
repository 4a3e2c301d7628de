/*
 * Waits for the skill's hit delay, then shows the hit with effect 1209 and blank shots enabled.
 */
#include "game/fight/players/hitPlayers/HitPlayer_3021.h"

HitPlayer_3021::HitPlayer_3021(AppContext& ctx) : Base(ctx) {
    mIsNeedPlayHitEffect = true;
    mIsHitBosom = false;
    mIsEffectAttachRoot = false;
    mHitEffectId = 1209;
    mShowFireBlankShot = true;
}

void HitPlayer_3021::execute() { showHitAfter(getPlayEffectDelay()); }
