#pragma once

#include "game/fight/players/PetHitKit.h"

// The scorpion's normal attack 1: 500 ms after the start one bolt 691 to the first present
// target at 2000; its arrival shows the whole hit, with hit effect 692 on each text.
class HitPlayer_20176 : public PetHitKit<PetBaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_20176, PetHitKit<PetBaseHitPlayer>);
    explicit HitPlayer_20176(AppContext& ctx) : Base(ctx) {
        mHitEffectId = 692;
        mDelay = 500;
        mFlyEffectId = 691;
        mFlySpeed = 2000;
    }
    ~HitPlayer_20176() override = default;

    void execute() override { boltToFirst(false); }
};
