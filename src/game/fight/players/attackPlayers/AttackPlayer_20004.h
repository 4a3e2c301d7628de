#pragma once

#include "game/fight/players/PetBaseAttackPlayer.h"

// The land-runner bird's skill 1: its cast effect 67 stands in the scene at the bird's fire
// node, facing away from the skill point, at the bird's scale. Nothing without a fire node.
class AttackPlayer_20004 : public PetBaseAttackPlayer {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_20004, PetBaseAttackPlayer);
    explicit AttackPlayer_20004(AppContext& ctx) : Base(ctx) { mEffectId = 67; }
    ~AttackPlayer_20004() override;

    void playAttackEffect() override;
};
