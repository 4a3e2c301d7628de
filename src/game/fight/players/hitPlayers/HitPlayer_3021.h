#pragma once

#include "game/fight/players/FightPlayerKit.h"

// The mage's impact: the hit after the skill's hit delay, its effect placed at each target's hit
// node; a cast on nobody shows it on the ground at the target point.
class HitPlayer_3021 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_3021, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_3021(AppContext& ctx);

    void execute() override;
};
