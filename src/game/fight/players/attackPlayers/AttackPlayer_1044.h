#pragma once
#include "game/fight/players/attackPlayers/AttackPlayer_1042.h"

// The jump slash, rune 2: its own blade and smash.
class AttackPlayer_1044 : public AttackPlayer_1042 {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_1044, AttackPlayer_1042);
    explicit AttackPlayer_1044(AppContext& ctx) : Base(ctx) {
        mEffectId = 1058;
        mEffectUpId = 1058;
        mEffectGroudId = 1054;
        mEffectGroudUpId = 1062;
        mEffectHitGroudId = 1057;
    }
};
