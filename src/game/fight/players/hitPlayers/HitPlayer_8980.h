#pragma once

#include "game/fight/players/FightPlayerKit.h"

// A field monster's delayed settlement: the whole hit 300 ms after the result, with hit effect
// 4705 at each target's chest.
class HitPlayer_8980 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_8980, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_8980(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mHitEffectId = 4705;
    }

    void execute() override { showHitAfter(300); }
};
