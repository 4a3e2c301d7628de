#pragma once

#include "game/fight/players/hitPlayers/HitPlayer_2042.h"

// The sniping shot's second rune: its own impact.
class HitPlayer_2044 : public HitPlayer_2042 {
public:
    GAME_FIGHT_PLAYER(HitPlayer_2044, HitPlayer_2042);
    explicit HitPlayer_2044(AppContext& ctx) : Base(ctx) { mHitEffectId2 = 1117; }
};
