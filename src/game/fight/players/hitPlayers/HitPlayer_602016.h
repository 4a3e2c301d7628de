#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "game/fight/players/FightPlayerKit.h"
#include "game/scene/LivethingHandle.h"

// The faction-war machine's first skill: a shell falls from a random side onto the target (or
// the skill point); where it lands, the standard hit, the impact effect and one hit sound.
class HitPlayer_602016 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_602016, PlayerKit<BaseHitPlayer>);
    static constexpr double kFlySpeed = 5000;
    // The shell starts this many grid lengths away from the impact point, and this high.
    static constexpr double kStartGrids = 10;
    static constexpr double kStartHeight = 1200;

    explicit HitPlayer_602016(AppContext& ctx) : Base(ctx) {
        mShowFireBlankShot = true;
        mPlayHitAudio = false;
        mIsNeedPlayHitEffect = false;
        mIsHitBosom = false;
        mIsEffectAttachRoot = false;
    }

    void execute() override;
    void showEffect(Livething* target, const engine::Vector3& point);
    using Base::playHitEffect;
    // The impact at the point, scaled for the struck target (1 without one).
    void playHitEffect(const Record& record, const Request& request, const engine::Vector3& point, Livething* target);
    using Base::playSkillHitAudio;
    void playSkillHitAudio(Livething* target, bool isRight) override;

protected:
    int64_t mAttackEffectId = 0;
    int64_t mFlyEffectId = 10007;
    int64_t mHitEffectId2 = 10008;
};
