#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// The blizzard: the hit as the base shows it; a cast on nobody shows the area at the ground point.
class HitPlayer_3032 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_3032, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_3032(AppContext& ctx);

    void fireBlankShot() override;

protected:
    int64_t mGroupEffectId = 0;
};
