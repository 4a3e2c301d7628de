#pragma once

#include "game/fight/players/FightPlayerKit.h"

// The scatter shot: the hit after the skill's hit delay, its impact on every text.
class HitPlayer_2051 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_2051, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_2051(AppContext& ctx);

    void execute() override;
};
