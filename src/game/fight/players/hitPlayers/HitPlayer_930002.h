#pragma once

#include "game/fight/players/FightPlayerKit.h"

// A boss's timed hit: the whole hit 500 ms after the result.
class HitPlayer_930002 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_930002, PlayerKit<BaseHitPlayer>);
    using Base::Base;

    void execute() override { showHitAfter(500); }
};
