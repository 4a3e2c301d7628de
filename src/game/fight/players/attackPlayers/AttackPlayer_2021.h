#pragma once

#include "game/fight/players/FightPlayerKit.h"

// The laser (and, with its own ids, the poison shot): the cast effect at the fire node of the
// hand that holds a weapon, 150 ms after the turn.
class AttackPlayer_2021 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_2021, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_2021(AppContext& ctx);

    void playAttackEffect() override;
};
