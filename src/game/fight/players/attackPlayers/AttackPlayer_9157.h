#pragma once
#include "game/fight/players/FightPlayerKit.h"

// The shock wave: the caster is pushed to the move point in place of the attack action, with its
// cast effect attached.
class AttackPlayer_9157 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_9157, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_9157(AppContext& ctx) : Base(ctx) {
        mEffectId = 4582;
        mIsEffectAttachRoot = true;
    }

    void playAttackAction() override {
        if (Livething* a = activeCaster()) {
            a->doPush(skillId(), mSkillPos, mMovePos, {});
        }
    }
};
