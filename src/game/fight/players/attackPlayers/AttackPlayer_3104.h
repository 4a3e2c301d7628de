#pragma once
#include <cstdint>

#include "game/fight/players/attackPlayers/AttackPlayer_3100.h"

// The magic arrow with the hands in turn: a two-handed caster's casts alternate right, left, ...
// counted for the own role and for everyone else apart; the effect stands 150 ahead of the caster.
class AttackPlayer_3104 : public AttackPlayer_3100 {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_3104, AttackPlayer_3100);
    static constexpr double kAhead = 150;
    static constexpr double kAboveFoot = 100;

    using Base::Base;

    void playAttackEffect() override;
    void execute() override;
    // Exactly one hand holds a weapon.
    bool isSingle() const;
    int64_t getWeaponModeId() override;
};
