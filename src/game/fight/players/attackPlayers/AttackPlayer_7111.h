#pragma once
#include "game/fight/players/FightPlayerKit.h"

// The monster strike of three skills: its cast effect by the skill it is handed out for, loaded
// at once and left in the scene where the caster stood.
class AttackPlayer_7111 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_7111, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_7111(AppContext& ctx) : Base(ctx) {
        mEffectId = 15504;
        mIsEffectAttachRoot = false;
        mAsyncPlay = false;
    }

    // Whatever the state of the player and the caster, and never a mounted variant: the
    // request opens for any caster, and the base plays it only for an active one.
    int64_t getEffectId() override {
        switch (skillId()) {
            case 7114: return 15505;
            case 7115: return 15506;
            default: return 15504;
        }
    }
};
