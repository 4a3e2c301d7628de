#pragma once

#include "game/fight/players/MonsterHitKit.h"

// A boss's thrown spear: 700 ms in, one spear from the right-hand weapon to each target at
// 3,000, gone 50 ms after it arrives; the hit effect 4701 on each target.
class HitPlayer_9016 : public MonsterHitKit<MonsterShotHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_9016, MonsterHitKit<MonsterShotHitPlayer>);
    static constexpr int64_t kLingerMs = 50;
    explicit HitPlayer_9016(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mHitEffectId = 4701;
        mDelay = 700;
        mFlyEffectId = 4700;
        mFlySpeed = 3000;
        mFireNode = FireNode::RightHang;
    }

    void showEffect() override { shotsToEach(ShotStyle{mFlySpeed, kLingerMs, false}); }
};
