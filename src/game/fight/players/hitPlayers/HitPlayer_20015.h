#pragma once
#include <cstdint>

#include "game/fight/players/hitPlayers/HitPlayer_20014.h"

// The land-runner bird's normal attack 2: its first attack with bolt 508.
class HitPlayer_20015 : public HitPlayer_20014 {
public:
    GAME_FIGHT_PLAYER(HitPlayer_20015, HitPlayer_20014);
    using Base::Base;

    int64_t getEffectId() const override { return 508; }
};
