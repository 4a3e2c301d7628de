#pragma once

#include "game/fight/players/PetBaseAttackPlayer.h"

// The snow leopard's rush: instead of an attack action the leopard rushes to the move point
// at a rider's speed; its cast effect 737 follows on its body.
class AttackPlayer_20202 : public PetBaseAttackPlayer {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_20202, PetBaseAttackPlayer);
    explicit AttackPlayer_20202(AppContext& ctx) : Base(ctx) { mEffectId = 737; }
    ~AttackPlayer_20202() override;

    void playAttackAction() override;
};
