#pragma once
#include <cstdint>

#include "game/fight/players/BaseHitPlayer.h"

// The great eagle's active skill (beast form): the hit shows a fixed 150 ms after it starts,
// with hit effect 523 on every text.
class HitPlayer_20116 : public BaseHitPlayer {
public:
    GAME_FIGHT_PLAYER(HitPlayer_20116, BaseHitPlayer);
    static constexpr int64_t kWait = 150;

    explicit HitPlayer_20116(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mHitEffectId = 523;
    }
    ~HitPlayer_20116() override;

    void execute() override;
};
