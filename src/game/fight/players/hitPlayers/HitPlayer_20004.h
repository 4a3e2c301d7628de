#pragma once
#include <cstdint>

#include "game/fight/players/PetHitKit.h"

// The land-runner bird's skill 1: 300 ms after the start a homing bolt 552 to each present
// target; every arrival shows the whole hit, with hit effect 507 on each text.
class HitPlayer_20004 : public PetHitKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_20004, PetHitKit<BaseHitPlayer>);
    static constexpr int64_t kLaunchDelay = 300;

    explicit HitPlayer_20004(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mHitEffectId = 507;
    }
    ~HitPlayer_20004() override = default;

    // The bolt; none once reset.
    int64_t getEffectId() const { return mHasReset ? 0 : 552; }
    void execute() override {
        homingBolts(kLaunchDelay, [this] { return getEffectId(); });
    }
};
