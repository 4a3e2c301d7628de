#pragma once

#include "game/fight/players/attackPlayers/AttackPlayer_2031.h"

// The missile's second rune: its own launch effect and no ground effect.
class AttackPlayer_2032 : public AttackPlayer_2031 {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_2032, AttackPlayer_2031);
    explicit AttackPlayer_2032(AppContext& ctx) : Base(ctx) {
        mEffectId = 1122;
        mEffectGroudId = 0;
    }
};
