#pragma once

#include "game/fight/players/PetBaseAttackPlayer.h"

// The black tortoise's active skill that the server casts on its own: the own tortoise holds
// its attacks back for the skill's lock time; another player's tortoise is not ours to lock.
// No cast effect.
class AttackPlayer_20219 : public PetBaseAttackPlayer {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_20219, PetBaseAttackPlayer);
    explicit AttackPlayer_20219(AppContext& ctx) : Base(ctx) { mEffectId = 0; }
    ~AttackPlayer_20219() override;

    void playAttackAction() override;
};
