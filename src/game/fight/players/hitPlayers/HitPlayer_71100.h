#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// A field monster's slowing field: 100 ms after the result the field 15502 (15509 for skill
// 71130) on the ground at the skill point, then the reset 3,000 ms later; no hit of its own, the
// reset shows the hit points held.
class HitPlayer_71100 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_71100, PlayerKit<BaseHitPlayer>);
    static constexpr int64_t kFieldEffect = 15502;
    static constexpr int64_t kStrongFieldSkill = 71130;
    static constexpr int64_t kStrongFieldEffect = 15509;
    explicit HitPlayer_71100(AppContext& ctx) : Base(ctx) {
        mHitEffectId = kFieldEffect;
        mResetTime = 3000;
    }

    int64_t getHitEffectId() override {
        return getSkillId().value_or(0) == kStrongFieldSkill ? kStrongFieldEffect : kFieldEffect;
    }
    void execute() override {
        whilePlaying(100, [this] { showEffect(); });
    }
    void showEffect() {
        if (mVo) {
            FightPlayerKit::playOnGround(ctx(), mSkillEffectRequestVo, mHitEffectId,
                                         FightPlayerKit::aimPoint(ctx(), *mVo), false);
        }
        startReset();
    }
};
