#pragma once

#include "game/fight/players/MonsterHitKit.h"

// A field monster's lobbed shot: 530 ms after the result one projectile 4470 per target thrown
// from the fire node to the skill point on the ground at 1,000; the first landing shows the
// whole hit, with hit effect 4471 placed in the scene at each target's chest.
class HitPlayer_89350 : public MonsterHitKit<MonsterShotHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_89350, MonsterHitKit<MonsterShotHitPlayer>);
    explicit HitPlayer_89350(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mIsHitBosom = true;
        mIsEffectAttachRoot = false;
        mDelay = 530;
        mFlySpeed = 1000;
        mFlyEffectId = 4470;
        mHitEffectId = 4471;
    }

    void showEffect() override { lobbedToPoint(); }
};
