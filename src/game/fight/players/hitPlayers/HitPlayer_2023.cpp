/*
 * Turns the impact effect off and shows the hit after 100 ms.
 */
#include "game/fight/players/hitPlayers/HitPlayer_2023.h"

HitPlayer_2023::HitPlayer_2023(AppContext& ctx) : Base(ctx) {
    mIsNeedPlayHitEffect = false;
    mHitEffectId = 0;
}

void HitPlayer_2023::execute() { showHitAfter(100); }
