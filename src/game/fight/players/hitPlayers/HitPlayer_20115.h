#pragma once

#include "game/fight/players/PetHitKit.h"

// The great eagle's normal attack (beast form): at the next timer update the link 521 from
// its fire node to the first present target, and the hit with hit effect 522 on each text.
class HitPlayer_20115 : public PetHitKit<PetBaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_20115, PetHitKit<PetBaseHitPlayer>);
    explicit HitPlayer_20115(AppContext& ctx) : Base(ctx) {
        mHitEffectId = 522;
        mDelay = 0;
        mFlyEffectId = 521;
    }
    ~HitPlayer_20115() override = default;

    void execute() override { linkFirstTarget(); }
};
