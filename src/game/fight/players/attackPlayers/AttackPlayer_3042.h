#pragma once

#include "game/fight/players/attackPlayers/AttackPlayer_3041.h"

// The dispel: the ice cone's weapon cast, 300 ms after the turn.
class AttackPlayer_3042 : public AttackPlayer_3041 {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_3042, AttackPlayer_3041);
    explicit AttackPlayer_3042(AppContext& ctx);

    void playAttackEffect() override;
};
