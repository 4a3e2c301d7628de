#pragma once

#include "game/fight/players/hitPlayers/HitPlayer_20186.h"

// The transformed mechanical raptor's active skill: its locked link with link 729 and impact
// 730.
class HitPlayer_20196 : public HitPlayer_20186 {
public:
    GAME_FIGHT_PLAYER(HitPlayer_20196, HitPlayer_20186);
    explicit HitPlayer_20196(AppContext& ctx) : Base(ctx) {
        mHitEffectId2 = 730;
        mFlyEffectId = 729;
    }
};
