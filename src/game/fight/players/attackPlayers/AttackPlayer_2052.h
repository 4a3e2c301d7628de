#pragma once

#include "game/fight/players/attackPlayers/AttackPlayer_2051.h"

// The scatter shot's second rune: the same steps with its own ids.
class AttackPlayer_2052 : public AttackPlayer_2051 {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_2052, AttackPlayer_2051);
    explicit AttackPlayer_2052(AppContext& ctx) : Base(ctx) {
        mEffectId = 1131;
        mEffectUpId = 1131;
        mEffectStartId = 1132;
    }
};
