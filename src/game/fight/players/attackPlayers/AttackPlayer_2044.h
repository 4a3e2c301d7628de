#pragma once

#include "game/fight/players/attackPlayers/AttackPlayer_2042.h"

// The sniping shot's second rune: the same steps with its own ids.
class AttackPlayer_2044 : public AttackPlayer_2042 {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_2044, AttackPlayer_2042);
    explicit AttackPlayer_2044(AppContext& ctx) : Base(ctx) {
        mEffectId = 1116;
        mEffectUpId = 1138;
        mEffectGroupId = 1126;
        mEffectUpGroupId = 1139;
    }
};
