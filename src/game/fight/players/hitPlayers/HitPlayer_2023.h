#pragma once

#include "game/fight/players/FightPlayerKit.h"

// The area part of the laser and the poison shot: its texts 100 ms after the hit arrives, with no
// impact effect.
class HitPlayer_2023 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_2023, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_2023(AppContext& ctx);

    void execute() override;
};
