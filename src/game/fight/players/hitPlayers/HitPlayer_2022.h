#pragma once

#include "game/fight/players/hitPlayers/HitPlayer_2021.h"

// The poison shot: the laser's steps with its own bolt and impacts.
class HitPlayer_2022 : public HitPlayer_2021 {
public:
    GAME_FIGHT_PLAYER(HitPlayer_2022, HitPlayer_2021);
    explicit HitPlayer_2022(AppContext& ctx) : Base(ctx) {
        mFlyEffectId = 1108;
        mIsNeedPlayHitEffect = false;
        mHitEffectId3 = 1109;
        mHitEffectId2 = 1140;
    }
};
