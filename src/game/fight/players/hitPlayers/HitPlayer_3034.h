#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// The healing rain: the hit as the base shows it; a cast on nobody shows the rain on the main
// target.
class HitPlayer_3034 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_3034, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_3034(AppContext& ctx);

    void fireBlankShot() override;

protected:
    int64_t mGroupEffectId = 0;
};
