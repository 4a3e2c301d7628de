#pragma once
#include "game/fight/players/FightPlayerKit.h"

// The fire-dragon strike's hit: its effect in the scene at each struck hit node, after the
// skill's `HitDelay` couples; with nobody struck, on the ground at the skill point.
class HitPlayer_1022 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_1022, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_1022(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mIsHitBosom = false;
        mIsEffectAttachRoot = false;
        mHitEffectId = 1021;
        mShowFireBlankShot = true;
    }

    void execute() override { showHitAfter(getPlayEffectDelay()); }
    int64_t getPlayEffectDelay() override { return hitDelayByCasterAndMount(); }
};
