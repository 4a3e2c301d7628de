#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// The normal shot without projectiles: the weapon's impact on every text, no hit sound; the hit
// 80 ms after it arrives, for a target in the scene after the skill's hit delay too.
class HitPlayer_2013 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_2013, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_2013(AppContext& ctx);

    int64_t getHitEffectId() override;
    void execute() override;
    void showEffect(LivethingVo& targetVo);
};
