#pragma once

#include "game/fight/players/PetHitKit.h"

// The white tiger's normal attack 1: 500 ms after the start one bolt 681, scaled as the pet, to the first present
// target at 1000; its arrival shows the whole hit, with hit effect 682 on each text.
class HitPlayer_20172 : public PetHitKit<PetBaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_20172, PetHitKit<PetBaseHitPlayer>);
    explicit HitPlayer_20172(AppContext& ctx) : Base(ctx) {
        mHitEffectId = 682;
        mDelay = 500;
        mFlyEffectId = 681;
        mFlySpeed = 1000;
    }
    ~HitPlayer_20172() override = default;

    void execute() override { boltToFirst(true); }
};
