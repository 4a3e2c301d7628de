#pragma once
#include "game/fight/players/FightPlayerKit.h"

// The boss's charge: after the turn it rushes to the move point in place of the attack action,
// without a cast effect.
class AttackPlayer_93701 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_93701, PlayerKit<BaseAttackPlayer>);
    static constexpr double kRushSpeed = 1000;
    using Base::Base;

    void playAttackAction() override {
        if (Livething* a = activeCaster()) {
            a->doRush(skillId(), mSkillPos, mMovePos, {}, kRushSpeed, true);
        }
    }
};
