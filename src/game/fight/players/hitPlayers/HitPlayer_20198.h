#pragma once

#include "game/fight/players/PetHitKit.h"

// The roaming dragon's normal attack: 500 ms after the start one bolt 732, scaled as the pet, to the first present
// target at 1000; its arrival shows the whole hit, with hit effect 1202 on each text.
class HitPlayer_20198 : public PetHitKit<PetBaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_20198, PetHitKit<PetBaseHitPlayer>);
    explicit HitPlayer_20198(AppContext& ctx) : Base(ctx) {
        mHitEffectId = 1202;
        mDelay = 500;
        mFlyEffectId = 732;
        mFlySpeed = 1000;
    }
    ~HitPlayer_20198() override = default;

    void execute() override { boltToFirst(true); }
};
