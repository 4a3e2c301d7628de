#pragma once
#include <cstdint>

#include "game/fight/players/PetHitKit.h"

// The land-runner bird's normal attack 1: 350 ms after the start a homing bolt 506 to each
// present target; every arrival shows the whole hit, with hit effect 507 on each text.
class HitPlayer_20014 : public PetHitKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_20014, PetHitKit<BaseHitPlayer>);
    static constexpr int64_t kLaunchDelay = 350;

    explicit HitPlayer_20014(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mHitEffectId = 507;
    }
    ~HitPlayer_20014() override = default;

    // The bolt.
    virtual int64_t getEffectId() const { return 506; }
    void execute() override {
        homingBolts(kLaunchDelay, [this] { return getEffectId(); });
    }
};
