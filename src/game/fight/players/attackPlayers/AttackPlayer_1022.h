#pragma once
#include "game/fight/players/attackPlayers/AttackPlayer_101.h"

// The fire-dragon strike: the normal attack's weapon-driven cast at the position its own id has
// in the combo (none outside it); its own effect ids are 0.
class AttackPlayer_1022 : public AttackPlayer_101 {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_1022, AttackPlayer_101);
    explicit AttackPlayer_1022(AppContext& ctx) : Base(ctx) {
        mEffectId = 0;
        mEffectUpId = 0;
    }

    int64_t getEffectId() override {
        const Livething* a = activeCaster();
        if (!a || mHasReset) {
            return 0;
        }
        return a->isUpHorse() ? mEffectUpId : mEffectId;
    }
};
