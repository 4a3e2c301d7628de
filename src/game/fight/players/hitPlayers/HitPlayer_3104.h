#pragma once
#include <cstdint>

#include "game/fight/players/hitPlayers/HitPlayer_3100.h"

// The magic arrow with the hands in turn, flying straight: each play advances the hand counter of
// the caster's side before it looks up the weapon.
class HitPlayer_3104 : public HitPlayer_3100 {
public:
    GAME_FIGHT_PLAYER(HitPlayer_3104, HitPlayer_3100);
    using Base::Base;

    int64_t getHitEffectId() override;
    // Exactly one hand holds a weapon.
    bool isSingle() const;
    int64_t getWeaponModeId() override;
    void showEffect(LivethingVo& targetRecord) override;
    void fireBlankShot() override;
};
