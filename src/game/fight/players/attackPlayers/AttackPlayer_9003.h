#pragma once
#include "game/fight/players/FightPlayerKit.h"

// A skill shown by nothing on its caster: only the walk back to the start point comes first.
class AttackPlayer_9003 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_9003, PlayerKit<BaseAttackPlayer>);
    using Base::Base;

    void execute() override { reset(); }
};
