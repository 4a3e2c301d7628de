#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// The charge: each target's texts and its push, which lasts as long as the caster's own charge
// from (attackX, attackZ) to (attackToX, attackToZ) at the push speed; a flash on the own role
// and on monsters.
class HitPlayer_91575 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_91575, PlayerKit<BaseHitPlayer>);
    using Base::Base;

    void showHit() override;
    // The push's time (ms) for a move of that type: the charge's length at the push speed; 0
    // for any other move.
    static int64_t moveTimeOf(const FightResultVo& record, int moveType);
};
