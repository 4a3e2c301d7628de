#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// The blizzard's second stage: the area at once, the hits 300 ms later with one hit sound for the
// run, on the first target whose hit shows (on the caster when nobody is struck).
class HitPlayer_3033 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_3033, PlayerKit<BaseHitPlayer>);
    static constexpr int64_t kHitAfter = 300;

    explicit HitPlayer_3033(AppContext& ctx);

    void execute() override;
    void fireBlankShot() override;
    using Base::playSkillHitAudio;
    void playSkillHitAudio(Livething* target, bool isRight) override;

protected:
    int64_t mGroupEffectId = 0;
    FightPlayerKit::OncePerDisplay mHasPlayHitAudio;
};
