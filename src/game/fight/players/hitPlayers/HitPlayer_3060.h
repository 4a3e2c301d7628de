#pragma once
#include "game/fight/players/FightPlayerKit.h"

// The bare-hand skill: the standard hit 100 ms after the result, with no hit effect.
class HitPlayer_3060 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_3060, PlayerKit<BaseHitPlayer>);
    static constexpr int64_t kDelay = 100;
    explicit HitPlayer_3060(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = false;
        mHitEffectId = 0;
    }

    void execute() override { showHitAfter(kDelay); }
};
