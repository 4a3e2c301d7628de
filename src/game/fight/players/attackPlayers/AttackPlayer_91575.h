/*
 * Pushes the active caster to the move point in place of the attack action; without an active
 * caster nothing happens.
 */
#pragma once
#include "game/fight/players/FightPlayerKit.h"

// The push without a cast effect.
class AttackPlayer_91575 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_91575, PlayerKit<BaseAttackPlayer>);
    using Base::Base;

    void playAttackAction() override {
        if (Livething* a = activeCaster()) {
            a->doPush(skillId(), mSkillPos, mMovePos, {});
        }
    }
};
