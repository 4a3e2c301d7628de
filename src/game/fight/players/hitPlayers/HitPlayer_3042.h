#pragma once

#include "game/fight/players/FightPlayerKit.h"

// The dispel: after the skill's hit delay its effect at the main target's feet, then the hits,
// whose effect lands on each struck chest.
class HitPlayer_3042 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_3042, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_3042(AppContext& ctx);

    void execute() override;
    void showEffect();
};
