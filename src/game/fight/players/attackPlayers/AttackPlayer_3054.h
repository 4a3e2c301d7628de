#pragma once

#include "game/fight/players/attackPlayers/AttackPlayer_3052.h"

// The healing wave: no weapon cast, its own body effect (made without a request, as its cast
// effect id is 0).
class AttackPlayer_3054 : public AttackPlayer_3052 {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_3054, AttackPlayer_3052);
    explicit AttackPlayer_3054(AppContext& ctx) : Base(ctx) {
        mEffectId = 0;
        mEffectId2 = 1217;
    }
};
