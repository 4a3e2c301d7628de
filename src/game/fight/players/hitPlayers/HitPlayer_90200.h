#pragma once

#include "game/fight/players/FightPlayerKit.h"

// The fire-spitting boss: each target's texts, its hit effect 4521 in the chest and its
// knock-back, target by target; a target that left is skipped.
class HitPlayer_90200 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_90200, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_90200(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mHitEffectId = 4521;
    }

    void showHit() override;
};
