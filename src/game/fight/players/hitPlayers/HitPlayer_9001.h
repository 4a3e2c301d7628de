#pragma once

#include "game/fight/players/FightPlayerKit.h"

// A boss's timed hit: the whole hit 600 ms after the result.
class HitPlayer_9001 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_9001, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_9001(AppContext& ctx) : Base(ctx) { mIsNeedPlayHitEffect = true; }

    void execute() override { showHitAfter(600); }
};
