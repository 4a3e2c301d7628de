#pragma once

#include "game/fight/players/PetHitKit.h"

// The mechanical raptor's normal attack 1: 500 ms after the start one bolt 708 to the first present
// target at 3000; its arrival shows the whole hit, with hit effect 709 on each text.
class HitPlayer_20185 : public PetHitKit<PetBaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_20185, PetHitKit<PetBaseHitPlayer>);
    explicit HitPlayer_20185(AppContext& ctx) : Base(ctx) {
        mHitEffectId = 709;
        mDelay = 500;
        mFlyEffectId = 708;
        mFlySpeed = 3000;
    }
    ~HitPlayer_20185() override = default;

    void execute() override { boltToFirst(false); }
};
