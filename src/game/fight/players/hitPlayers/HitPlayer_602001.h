#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// The faction-war towers: one straight shot from the tower's fire node to each struck actor;
// each arrival runs the standard hit over the whole hurt list (a hit point shows once), the
// first one's reset ends the play.
class HitPlayer_602001 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_602001, PlayerKit<BaseHitPlayer>);
    static constexpr double kFlySpeed = 3000;
    // The shot stays a moment where it struck.
    static constexpr double kStopAfter = 50;

    explicit HitPlayer_602001(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mHitEffectId = 5155;
    }

    void execute() override { showEffect(); }
    void showEffect();

protected:
    int64_t mFlyEffectId = 5154;
};
