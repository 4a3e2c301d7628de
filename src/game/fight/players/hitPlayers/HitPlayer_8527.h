#pragma once

#include "game/fight/players/MonsterHitKit.h"

// A field monster's thrown shot: 660 ms after the result a projectile 4462 thrown from the
// right-hand fire node to the skill point on the ground at 1,000; its landing shows the whole hit
// and the landing effect 4463 there. No hit effect on the targets.
class HitPlayer_8527 : public MonsterHitKit<MonsterShotHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_8527, MonsterHitKit<MonsterShotHitPlayer>);
    explicit HitPlayer_8527(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = false;
        mIsHitBosom = false;
        mIsEffectAttachRoot = false;
        mDelay = 660;
        mFlySpeed = 1000;
        mFireNode = FireNode::RightFire;
        mFlyEffectId = 4462;
        mHitEffectId = 4463;
    }

    void showEffect() override { thrownShot(); }
};
