#pragma once
#include "game/fight/players/FightPlayerKit.h"

// The whirlwind's second hit: the hit effect on each struck chest, and one hit sound per display
// (the first of the skill's hit sounds), not one per text.
class HitPlayer_1053 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_1053, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_1053(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mHitEffectId = 1043;
    }

    void showHit() override;
    using Base::playSkillHitAudio;
    void playSkillHitAudio(Livething* target, bool isRight) override;

private:
    FightPlayerKit::OncePerDisplay mHasPlayerHitAudio;
};
