/*
 * Prefers the left weapon id, so left 5 and right 7 give 5, and clears mIsRight after the base
 * constructor has set it.
 */
#include "game/fight/players/hitPlayers/HitPlayer_3101.h"

HitPlayer_3101::HitPlayer_3101(AppContext& ctx) : Base(ctx) { mIsRight = false; }

int64_t HitPlayer_3101::getWeaponModeId() {
    const int64_t left = mLeftWeaponModelId.value_or(0);
    if (left > 0) {
        return left;
    }
    const int64_t right = mRightWeaponModelId.value_or(0);
    return right > 0 ? right : 0;
}
