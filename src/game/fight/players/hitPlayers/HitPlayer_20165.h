#pragma once

#include "game/fight/players/PetHitKit.h"

// The giant fish's normal attack 1: 500 ms after the start a bolt 576, scaled as the fish, to
// each present target at 1,000; every arrival shows the whole hit, with hit effect 577.
class HitPlayer_20165 : public PetHitKit<PetBaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_20165, PetHitKit<PetBaseHitPlayer>);
    explicit HitPlayer_20165(AppContext& ctx) : Base(ctx) {
        mHitEffectId = 577;
        mDelay = 500;
        mFlyEffectId = 576;
        mFlySpeed = 1000;
    }

    void execute() override { boltsToEach(true); }
};
