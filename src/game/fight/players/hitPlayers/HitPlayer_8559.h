#pragma once

#include "game/fight/players/MonsterHitKit.h"

// A field monster's flat shot: 930 ms after the result a projectile 4486 from the fire node to
// each target at 800, gone 50 ms after it arrives; the first arrival shows the whole hit, with
// hit effect 4487 placed in the scene at each target's chest.
class HitPlayer_8559 : public MonsterHitKit<MonsterShotHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_8559, MonsterHitKit<MonsterShotHitPlayer>);
    explicit HitPlayer_8559(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mIsHitBosom = true;
        mIsEffectAttachRoot = false;
        mDelay = 930;
        mFlySpeed = 800;
        mFlyEffectId = 4486;
        mHitEffectId = 4487;
    }

    void showEffect() override { shotsToEach({.speed = mFlySpeed, .lingerMs = 50, .fade = false}); }
};
