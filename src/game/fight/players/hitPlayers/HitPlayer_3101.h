#pragma once

#include "game/fight/players/hitPlayers/HitPlayer_3100.h"

// The magic arrow with the left hand first, arcing to the other side.
class HitPlayer_3101 : public HitPlayer_3100 {
public:
    GAME_FIGHT_PLAYER(HitPlayer_3101, HitPlayer_3100);
    explicit HitPlayer_3101(AppContext& ctx);

    int64_t getWeaponModeId() override;
};
