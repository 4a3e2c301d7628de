#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// A field monster's freeze shatter, shown as soon as the result comes: the shatter 8001 on the
// ground at the skill point, each target's damage and knock-back, and a flash on the own
// character and on monsters; no hit effect on the targets.
class HitPlayer_8001 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_8001, PlayerKit<BaseHitPlayer>);
    static constexpr int64_t kShatterEffect = 8001;
    using Base::Base;

    void showHit() override;
};
