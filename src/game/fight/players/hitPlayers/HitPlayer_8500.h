#pragma once

#include "game/fight/players/MonsterHitKit.h"

// A field monster's straight shot: 870 ms after the result a projectile 4400 from the fire node
// to each target at 1,200, fading out over the half second it stays; the first arrival shows the
// whole hit, with hit effect 4401 on each target, and the play ends 5,000 ms later.
class HitPlayer_8500 : public MonsterHitKit<MonsterShotHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_8500, MonsterHitKit<MonsterShotHitPlayer>);
    explicit HitPlayer_8500(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mResetTime = 5000;
        mDelay = 870;
        mFlyEffectId = 4400;
        mHitEffectId = 4401;
    }

    void showEffect() override { shotsToEach({.speed = mFlySpeed, .lingerMs = 500, .fade = true}); }
};
