#pragma once

#include "game/fight/players/MonsterHitKit.h"

// A boss's lobbed bomb: 400 ms in, a bomb from the right-hand weapon in an arc onto the skill
// point, then the hit and the blast `mHitEffectId` there; without the caster the hit at once.
class HitPlayer_9017 : public MonsterHitKit<MonsterShotHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_9017, MonsterHitKit<MonsterShotHitPlayer>);
    explicit HitPlayer_9017(AppContext& ctx) : Base(ctx) {
        mHitEffectId = 4703;
        mDelay = 400;
        mFlyEffectId = 4702;
        mFlySpeed = 1000;
        mFireNode = FireNode::RightHang;
    }

    void showEffect() override { bombShot(); }
};
