#pragma once

#include "game/fight/players/PetHitKit.h"

// The white tiger's active skill, second stage: a mark on the ground at the first present
// target 500 ms after the start, then the hit; the mark plays once, not with every text.
class HitPlayer_20171 : public PetHitKit<PetBaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_20171, PetHitKit<PetBaseHitPlayer>);
    explicit HitPlayer_20171(AppContext& ctx) : Base(ctx) {
        mHitEffectId = 684;
        mDelay = 500;
        mIsNeedPlayHitEffect = false;
    }
    ~HitPlayer_20171() override = default;

    void execute() override { markFirstTarget(); }
};
