#pragma once
#include "game/fight/players/FightPlayerKit.h"

// The quick turn: the caster turns for 0.3 s, whatever it is, and acts and casts in the same
// frame, without waiting for the turn to end.
class AttackPlayer_7112 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_7112, PlayerKit<BaseAttackPlayer>);
    static constexpr double kTurnSeconds = 0.3;
    explicit AttackPlayer_7112(AppContext& ctx) : Base(ctx) { mEffectId = 15508; }

    void turnToDir() override;
};
