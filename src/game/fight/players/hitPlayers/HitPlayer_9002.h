#pragma once

#include "game/fight/players/FightPlayerKit.h"

// A boss skill without a hit of its own: nothing until the reset, which shows the hit points
// still held.
class HitPlayer_9002 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_9002, PlayerKit<BaseHitPlayer>);
    using Base::Base;

    void execute() override { startReset(); }
};
